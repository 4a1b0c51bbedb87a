"""The blank 2022 Form 1099-MISC pictures the 1099-MISC copies print over.

One table of box edges serves every copy: Copy A (two pictures, by the year
digits the user asks for), Copy B (one form to a sheet), Copy C and Copy 1
(two forms to a sheet, the lower one 5.5 inches below the upper one). Drawn
by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    IRS_LEGEND, PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, TWO_UP_LEGEND, draw_boxes, form_title, frame, legend,
    legend_title, marks, two_up_cut, two_up_slot)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 5.12
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.5, 6.9
STATE17 = 5.35
BOXES = [
    ('payer', LEFT, TOP, COL1, 2.10, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 2.10, 2.3, 2.66, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, 2.10, COL1, 2.66, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, 2.66, COL1, 3.16, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, 3.16, COL1, 3.58, '', 'Street address (including apt. no.)'),
    ('city', LEFT, 3.58, COL1, 4.10, '', 'City or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 4.10, 3.35, BOTTOM, '', 'Account number (see instructions)'),
    ('box13', 3.35, 4.10, COL1, 4.64, '13', 'FATCA filing requirement'),
    ('tin-not', 3.35, 4.64, COL1, BOTTOM, '', '2nd TIN not.'),
    ('box1', COL1, TOP, COL2, 1.16, '1', 'Rents'),
    ('box2', COL1, 1.16, COL2, 1.60, '2', 'Royalties'),
    ('box3', COL1, 1.60, COL2, 2.10, '3', 'Other income'),
    ('box4', COL2, 1.60, COL3, 2.10, '4', 'Federal income tax withheld'),
    ('box5', COL1, 2.10, COL2, 2.66, '5', 'Fishing boat proceeds'),
    ('box6', COL2, 2.10, COL3, 2.66, '6', 'Medical and health care payments'),
    ('box7', COL1, 2.66, COL2, 3.16, '7', 'Payer made direct sales totaling $5,000 or more of consumer '
     'products to recipient for resale'),
    ('box8', COL2, 2.66, COL3, 3.16, '8', 'Substitute payments in lieu of dividends or interest'),
    ('box9', COL1, 3.16, COL2, 3.66, '9', 'Crop insurance proceeds'),
    ('box10', COL2, 3.16, COL3, 3.66, '10', 'Gross proceeds paid to an attorney'),
    ('box11', COL1, 3.66, COL2, 4.16, '11', 'Fish purchased for resale'),
    ('box12', COL2, 3.66, COL3, 4.16, '12', 'Section 409A deferrals'),
    ('box14', COL1, 4.16, COL2, 4.64, '14', 'Excess golden parachute payments'),
    ('box15', COL2, 4.16, COL3, 4.64, '15', 'Nonqualified deferred compensation'),
    ('box16', COL1, 4.64, STATE17, BOTTOM, '16', 'State tax withheld'),
    ('box17', STATE17, 4.64, COL3, BOTTOM, '17', 'State/Payer\u2019s state no.'),
    ('box18', COL3, 4.64, RIGHT, BOTTOM, '18', 'State income'),
]
# Check squares: (box, centre x, centre y), and where the red Copy A has them.
SQUARES = [('box13', 3.57, 4.50), ('tin-not', 3.62, 4.86), ('box7', 5.14, 3.04)]
SQUARES_A = [('box13', 3.55, 4.54), ('tin-not', 3.54, 4.87), ('box7', 5.14, 3.05)]

COPIES = [
    dict(stem='MISCA22', slots=2, copy='A', year='2', legend=IRS_LEGEND),
    dict(stem='99MISA22', slots=2, copy='A', year='4', legend=IRS_LEGEND),
    dict(stem='99MISB22', slots=1, copy='B', year='4', legend=RECIPIENT_LEGEND),
    dict(stem='99MISC22', slots=2, copy='C', year='4', legend=PAYER_LEGEND),
    dict(stem='99MIS122', slots=2, copy='1', year='4', legend=STATE_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above boxes 1 to 4), payer, payer-tin, recipient-tin,
recipient-name, street, city, account, box13 (FATCA), tin-not, box1 ..
box18 (no box 13 in the money columns), omb, title, legend and form (the
frame). Rectangles of class "box" are drawn; class "area" marks a region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)

    # Above the form: the VOID and CORRECTED marks, the band over boxes 1 to 4.
    band_top = 0.34 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.26, 0.17, 3.38), void=(2.58, 2.46),
          recipient=copy['copy'] == 'B', code=(LEFT, '9595') if copy['copy'] == 'A' else None)

    draw_boxes(dr, s, BOXES, dy, [(60, 5)], squares=SQUARES_A if copy['copy'] == 'A' else SQUARES)

    # OMB number, form name and year.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 1.60 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0115', size=6)
    dr.text(COL2 + 0.7, TOP + dy + 0.36, '2022' if copy['year'] == '4' else '', size=16, bold=True, anchor='middle')
    if copy['year'] == '2':
        dr.text(COL2 + CAP_DX, TOP + dy + 0.36, 'For calendar year', size=5.5)
        dr.text(COL2 + 0.85, TOP + dy + 0.38, '20', size=12)
        dr.text(COL2 + 1.05, TOP + dy + 0.38, '22', size=14, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.6, 'Form 1099-MISC', size=8, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.73, '(Rev. January 2022)', size=5.5)
    if copy['year'] == '4':
        dr.text(COL2 + CAP_DX, TOP + dy + 0.86, 'For calendar year 2022', size=5.5)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 2.10 + dy, ['Miscellaneous', 'Information'], 0.55, 0.17, 10)
    legend(dr, s + 'legend', COL3, 2.10 + dy, RIGHT, 4.64 + dy, copy['legend'], TWO_UP_LEGEND)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.13, '1099-MISC',
          [(2.6, 'Cat. No. 14425J'), (3.9, 'www.irs.gov/Form1099MISC')])
    dr.add('</g>')


def title(copy):
    return legend_title('1099-MISC', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, 0.34, red=True)
