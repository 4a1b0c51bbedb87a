"""The blank 2022 Form 1099-INT pictures the 1099-INT copies print over.

One table of box edges serves every copy: Copy C and Copy 1 (two forms to a
sheet, the lower one 5.5 inches below the upper one), the recipient's Copy B
and Copy 2 (one form in the upper half of a sheet), and the two Copy A year
pictures, which go onto the red preprinted form and so carry nothing but the
year in each form's calendar-year box. Drawn by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    IRS_LEGEND, PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, STATE_RETURN_LEGEND, TWO_UP_LEGEND, draw_boxes,
    form_title, frame, legend, legend_title, marks, two_up_cut, two_up_slot, wrap)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 5.12
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.5, 6.9
TIN_ROW, NAME_ROW, STREET_ROW, CITY_ROW = 2.30, 2.66, 3.16, 3.58
LAST_ROW = 4.60
BOXES = [
    ('payer', LEFT, TOP, COL1, TIN_ROW, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, TIN_ROW, 2.3, NAME_ROW, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, TIN_ROW, COL1, NAME_ROW, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, NAME_ROW, COL1, STREET_ROW, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, STREET_ROW, COL1, CITY_ROW, '', 'Street address (including apt. no.)'),
    ('city', LEFT, CITY_ROW, 3.35, LAST_ROW, '', 'City or town, state or province, country, and ZIP or foreign '
     'postal code'),
    ('fatca', 3.35, CITY_ROW, COL1, LAST_ROW, '', 'FATCA filing requirement'),
    ('account', LEFT, LAST_ROW, 3.35, BOTTOM, '', 'Account number (see instructions)'),
    ('tin-not', 3.35, LAST_ROW, COL1, BOTTOM, '', '2nd TIN not.'),
    ('rtn', COL1, TOP, COL2, 1.30, '', 'Payer\u2019s RTN (optional)'),
    ('box1', COL1, 1.30, COL2, 1.80, '1', 'Interest income'),
    ('box2', COL1, 1.80, COL2, TIN_ROW, '2', 'Early withdrawal penalty'),
    ('box3', COL1, TIN_ROW, COL3, NAME_ROW, '3', 'Interest on U.S. Savings Bonds and Treasury obligations'),
    ('box4', COL1, NAME_ROW, COL2, 3.06, '4', 'Federal income tax withheld'),
    ('box5', COL2, NAME_ROW, COL3, 3.06, '5', 'Investment expenses'),
    ('box6', COL1, 3.06, COL2, 3.46, '6', 'Foreign tax paid'),
    ('box7', COL2, 3.06, COL3, 3.46, '7', 'Foreign country or U.S. possession'),
    ('box8', COL1, 3.46, COL2, 3.96, '8', 'Tax-exempt interest'),
    ('box9', COL2, 3.46, COL3, 3.96, '9', 'Specified private activity bond interest'),
    ('box10', COL1, 3.96, COL2, 4.34, '10', 'Market discount'),
    ('box11', COL2, 3.96, COL3, 4.34, '11', 'Bond premium'),
    ('box12', COL1, 4.34, COL2, LAST_ROW, '12', 'Bond premium on Treasury obligations'),
    ('box13', COL2, 4.34, COL3, LAST_ROW, '13', 'Bond premium on tax-exempt bond'),
    ('box14', COL1, LAST_ROW, 5.35, BOTTOM, '14', 'Tax-exempt and tax credit bond CUSIP no.'),
    ('box15', 5.35, LAST_ROW, 5.70, BOTTOM, '15', 'State'),
    ('box16', 5.70, LAST_ROW, 6.85, BOTTOM, '16', 'State identification no.'),
    ('box17', 6.85, LAST_ROW, RIGHT, BOTTOM, '17', 'State tax withheld'),
]
# The calendar-year box inside the OMB column, where the year is printed.
YEAR = (COL2, 1.40, COL3, 1.90)
# Check squares: (box, centre x, centre y); the red Copy A has them a little
# to the left.
SQUARES = [('fatca', 3.64, 4.52), ('tin-not', 3.64, 4.90)]
SQUARES_A = [('fatca', 3.62, 4.52), ('tin-not', 3.62, 4.90)]

COPIES = [
    # The Copy A year pictures: the red form carries everything else.
    dict(stem='INTa22', slots=2, copy='A', year='2', year_only=True, legend=IRS_LEGEND),
    dict(stem='99inta22', slots=2, copy='A', year='4', year_only=True, legend=IRS_LEGEND),
    dict(stem='99intb22', slots=1, copy='B', year='4', legend=RECIPIENT_LEGEND),
    dict(stem='99intc22', slots=2, copy='C', year='4', legend=PAYER_LEGEND),
    dict(stem='99int122', slots=2, copy='1', year='4', legend=STATE_LEGEND),
    dict(stem='99int222', slots=1, copy='2', year='4', legend=STATE_RETURN_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above the money columns), payer,
rtn (payer's routing number), payer-tin, recipient-tin, recipient-name,
street, city, fatca, account, tin-not, box1 .. box17, omb, year (the
calendar-year box, an area inside omb), title, legend and form (the frame).
Rectangles of class "box" are drawn; class "area" marks a region. The Copy A
year pictures hold only the year areas and the year in them."""


def caption_size(width, number, words):
    """The largest caption size that keeps a caption on one line, so that it
    clears the value printed below it; a caption too long for one line in
    the smallest size takes two."""
    text = (number + ' ' if number else '') + words
    for size in (5.5, 5, 4.5):
        if len(wrap(text, width, size)) == 1:
            return size
    return 4.5


def year_text(dr, copy, dy):
    """The year in the calendar-year box: "22" after the printed "20" of
    the two-digit picture, "2022" on the others."""
    x0, y0, x1, y1 = YEAR
    if copy['year'] == '2':
        if not copy.get('year_only'):
            dr.text(x0 + 0.55, y0 + dy + 0.36, '20', size=12)
        dr.text(x0 + 0.85, y0 + dy + 0.36, '22', size=14, bold=True)
    else:
        dr.text((x0 + x1) / 2, y0 + dy + 0.36, '2022', size=16, bold=True, anchor='middle')


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)
    x0, y0, x1, y1 = YEAR
    dr.rect(s + 'year', x0, y0 + dy, x1, y1 + dy, cls='area')
    if copy.get('year_only'):
        year_text(dr, copy, dy)
        dr.add('</g>')
        return

    # Above the form: the VOID and CORRECTED marks.
    band_top = 0.36 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.27, 0.17, 3.39), void=(2.62, 2.49),
          recipient=copy['copy'] in ('B', '2'), heading_top=0.25 + dy, heading_first=True,
          code=(LEFT, '9292') if copy['copy'] == 'A' else None)

    draw_boxes(dr, s, BOXES, dy, lambda x0, x1, number, words: caption_size(x1 - x0, number, words),
          squares=SQUARES_A if copy['copy'] == 'A' else SQUARES)

    # OMB number, form name and the calendar year.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, TIN_ROW + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0112', size=6)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.36, 'Form 1099-INT', size=8, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.49, '(Rev. January 2022)', size=5.5)
    dr.text(x0 + CAP_DX, y0 + dy + 0.1, 'For calendar year', size=5.5)
    year_text(dr, copy, dy)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 1.80 + dy, ['Interest', 'Income'], 0.5, 0.17, 10)
    legend(dr, s + 'legend', COL3, 1.80 + dy, RIGHT, LAST_ROW + dy, copy['legend'], TWO_UP_LEGEND)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.13, '1099-INT',
          [(2.6, 'Cat. No. 14410K'), (3.9, 'www.irs.gov/Form1099INT')])
    dr.add('</g>')


def title(copy):
    if copy.get('year_only'):
        return f'Form 1099-INT 2022, Copy A year ({"two" if copy["year"] == "2" else "four"} digits)'
    return legend_title('1099-INT', copy)


def after_slots(dr, copy):
    if not copy.get('year_only'):
        two_up_cut(dr, copy, BOTTOM, 0.36)
