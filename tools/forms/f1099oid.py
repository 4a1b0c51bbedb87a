"""The blank 2022 Form 1099-OID pictures the 1099-OID copies print over.

One table of box edges serves every copy: Copy B and Copy 2 (one form at the
top of a sheet, the recipient's pages), Copy C and Copy 1 (two forms to a
sheet, the lower one 5.5 inches below the upper one). Copy A is printed onto
the red form, which has the same boxes. Drawn by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, STATE_RETURN_LEGEND, TWO_UP_LEGEND, draw_boxes, form_title, frame,
    legend, legend_title, marks, two_up_cut, two_up_slot)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.78, 5.15
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.0, 5.45, 6.9
MARKS = 3.35  # the left edge of the FATCA and 2nd TIN notice boxes
BOXES = [
    ('payer', LEFT, TOP, COL1, 2.38, '', 'PAYER\u2019S name, street address, city or town, state, ZIP code, '
     'and telephone no.'),
    ('payer-tin', LEFT, 2.38, 2.3, 2.64, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, 2.38, COL1, 2.64, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, 2.64, COL1, 3.16, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, 3.16, COL1, 3.62, '', 'Street address (including apt. no.)'),
    ('city', LEFT, 3.62, MARKS, 4.70, '', 'City or town, state or province, country, and ZIP or foreign postal code'),
    ('fatca', MARKS, 3.62, COL1, 4.70, '', 'FATCA filing requirement'),
    ('account', LEFT, 4.70, MARKS, BOTTOM, '', 'Account number (see instructions)'),
    ('tin-not', MARKS, 4.70, COL1, BOTTOM, '', '2nd TIN not.'),
    ('box1', COL1, TOP, COL2, 1.45, '1', 'Original issue discount for 2022*'),
    ('box2', COL1, 1.45, COL2, 2.00, '2', 'Other periodic interest'),
    ('box3', COL1, 2.00, COL2, 2.45, '3', 'Early withdrawal penalty'),
    ('box4', COL2, 2.00, COL3, 2.45, '4', 'Federal income tax withheld'),
    ('box5', COL1, 2.45, COL2, 2.95, '5', 'Market discount'),
    ('box6', COL2, 2.45, COL3, 2.95, '6', 'Acquisition premium'),
    ('box7', COL1, 2.95, COL3, 3.55, '7', 'Description'),
    ('box8', COL1, 3.55, COL2, 4.25, '8', 'Original issue discount on U.S. Treasury obligations*'),
    ('box9', COL2, 3.55, COL3, 4.25, '9', 'Investment expenses'),
    ('box10', COL1, 4.25, COL2, 4.70, '10', 'Bond premium'),
    ('box11', COL2, 4.25, COL3, 4.70, '11', 'Tax-exempt OID'),
    ('box12', COL1, 4.70, 4.3, BOTTOM, '12', 'State'),
    ('box13', 4.3, 4.70, COL2, BOTTOM, '13', 'State identification no.'),
    ('box14', COL2, 4.70, COL3, BOTTOM, '14', 'State tax withheld'),
]
# Check squares: (box, centre x, centre y).
SQUARES = [('fatca', 3.63, 4.52), ('tin-not', 3.66, 4.92)]

LEGENDS = {
    'B': RECIPIENT_LEGEND,
    '2': STATE_RETURN_LEGEND,
    'C': PAYER_LEGEND,
    '1': STATE_LEGEND,
}

COPIES = [
    dict(stem='99oidb22', slots=1, copy='B', legend=LEGENDS['B']),
    dict(stem='99oid222', slots=1, copy='2', legend=LEGENDS['2']),
    dict(stem='99OIDC22', slots=2, copy='C', legend=LEGENDS['C']),
    dict(stem='99OID122', slots=2, copy='1', legend=LEGENDS['1']),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above boxes 1 and the year), payer, payer-tin, recipient-tin,
recipient-name, street, city, fatca, account, tin-not, box1 .. box14, omb, year
(the calendar year), title, legend and form (the frame). Rectangles of class
"box" are drawn; class "area" marks a region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)
    recipient = copy['copy'] in ('B', '2')

    # Above the form: the VOID and CORRECTED marks, the band over box 1.
    band_top = 0.34 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.26, 0.17, 3.38), void=(2.58, 2.46), recipient=recipient)

    draw_boxes(dr, s, BOXES, dy, [(60, 5)], squares=SQUARES)

    # OMB number, form name and the calendar year.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 1.55 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0117', size=6)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.34, 'Form 1099-OID', size=8, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.47, '(Rev. January 2022)', size=5.5)
    dr.rect(s + 'year', COL2, 1.55 + dy, COL3, 2.00 + dy)
    dr.text(COL2 + CAP_DX, 1.55 + dy + 0.072, 'For calendar year', size=5.5)
    dr.text(COL2 + 0.16, 1.55 + dy + 0.33, '2022', size=12, bold=True)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 2.00 + dy, ['Original Issue', 'Discount'], 0.45, 0.17, 10)
    legend(dr, s + 'legend', COL3, 2.00 + dy, RIGHT, BOTTOM + dy, copy['legend'], TWO_UP_LEGEND)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.1, '1099-OID', [(3.9, 'www.irs.gov/Form1099OID')])
    dr.add('</g>')


def title(copy):
    return legend_title('1099-OID', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, 0.34)
