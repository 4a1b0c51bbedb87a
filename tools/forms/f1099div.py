"""The blank 2022 Form 1099-DIV pictures the 1099-DIV copies print over.

One table of box edges serves every copy: Copy B (one form to a sheet),
Copy C and Copy 1 (two forms to a sheet, the lower one 5.5 inches below the
upper one). Copy A prints onto the red form: its two pictures, by the year
digits the user asks for, carry only the year in the calendar-year box of
each form ("22" after the preprinted "20", or "2022"); their box ids mark
that place (s<slot>-year) so that another form printing over the same
picture can check that the year falls into its own calendar-year box. Drawn
by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, TWO_UP_LEGEND, caption, form_title, frame, legend, legend_title,
    marks, two_up_cut, two_up_slot)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 5.12
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.05, 5.5, 6.95
STATE15 = 4.40
SIDE = 3.35  # the FATCA and 2nd TIN boxes of the left part
BOXES = [
    ('payer', LEFT, TOP, COL1, 2.30, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 2.30, 2.3, 2.70, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, 2.30, COL1, 2.70, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, 2.70, COL1, 3.22, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, 3.22, COL1, 3.62, '', 'Street address (including apt. no.)'),
    ('city', LEFT, 3.62, COL1, 4.30, '', 'City or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 4.30, SIDE, BOTTOM, '', 'Account number (see instructions)'),
    ('box11', SIDE, 4.30, COL1, 4.66, '11', 'FATCA filing requirement'),
    ('tin-not', SIDE, 4.66, COL1, BOTTOM, '', '2nd TIN not.'),
    ('box1a', COL1, TOP, COL2, 1.16, '1a', 'Total ordinary dividends'),
    ('box1b', COL1, 1.16, COL2, 1.60, '1b', 'Qualified dividends'),
    ('box2a', COL1, 1.60, COL2, 2.00, '2a', 'Total capital gain distr.'),
    ('box2b', COL2, 1.60, COL3, 2.00, '2b', 'Unrecap. Sec. 1250 gain'),
    ('box2c', COL1, 2.00, COL2, 2.34, '2c', 'Section 1202 gain'),
    ('box2d', COL2, 2.00, COL3, 2.34, '2d', 'Collectibles (28%) gain'),
    ('box2e', COL1, 2.34, COL2, 2.66, '2e', 'Section 897 ordinary dividends'),
    ('box2f', COL2, 2.34, COL3, 2.66, '2f', 'Section 897 capital gain'),
    ('box3', COL1, 2.66, COL2, 3.00, '3', 'Nondividend distributions'),
    ('box4', COL2, 2.66, COL3, 3.00, '4', 'Federal income tax withheld'),
    ('box5', COL1, 3.00, COL2, 3.40, '5', 'Section 199A dividends'),
    ('box6', COL2, 3.00, COL3, 3.40, '6', 'Investment expenses'),
    ('box7', COL1, 3.40, COL2, 3.85, '7', 'Foreign tax paid'),
    ('box8', COL2, 3.40, COL3, 3.85, '8', 'Foreign country or U.S. possession'),
    ('box9', COL1, 3.85, COL2, 4.30, '9', 'Cash liquidation distributions'),
    ('box10', COL2, 3.85, COL3, 4.30, '10', 'Noncash liquidation distributions'),
    ('box12', COL1, 4.30, COL2, 4.66, '12', 'Exempt-interest dividends'),
    ('box13', COL2, 4.30, COL3, 4.66, '13', 'Specified private activity bond interest dividends'),
    ('box14', COL1, 4.66, STATE15, BOTTOM, '14', 'State'),
    ('box15', STATE15, 4.66, COL2, BOTTOM, '15', 'State identification no.'),
    ('box16', COL2, 4.66, COL3, BOTTOM, '16', 'State tax withheld'),
]
# Boxes whose caption stands right of their check square.
SIDE_CAPTIONS = {'box11', 'tin-not'}
# Check squares: (box, centre x, centre y).
SQUARES = [('box11', 3.51, 4.50), ('tin-not', 3.51, 4.83)]
# The calendar-year place in the OMB box: where a year picture prints the year.
YEAR = (COL2 + 0.25, TOP + 0.12, COL3 - 0.05, TOP + 0.46)

COPIES = [
    dict(stem='DivA22', slots=2, copy='A', year='2', legend=('Copy A', 'For Internal Revenue Service Center', '')),
    dict(stem='99DivA22', slots=2, copy='A', year='4', legend=('Copy A', 'For Internal Revenue Service Center', '')),
    dict(stem='99DivB22', slots=1, copy='B', year='4', legend=RECIPIENT_LEGEND),
    dict(stem='99DivC22', slots=2, copy='C', year='4', legend=PAYER_LEGEND),
    dict(stem='99Div122', slots=2, copy='1', year='4', legend=STATE_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above boxes 1a and OMB), payer, payer-tin, recipient-tin,
recipient-name, street, city, account, box11 (FATCA), tin-not, box1a, box1b,
box2a .. box2f, box3 .. box10, box12 .. box16, omb, year (the calendar-year
place inside it), title, legend and form (the frame). A Copy A year picture
holds only the year and its place, year. Rectangles of class "box" are
drawn; class "area" marks a region."""


def draw_year(dr, copy, dy, s):
    """The year in the calendar-year place: "22" after a preprinted "20", or
    the four digits."""
    x0, y0, x1, y1 = YEAR
    dr.rect(s + 'year', x0, y0 + dy, x1, y1 + dy, cls='area')
    if copy['year'] == '2':
        dr.text(x0 + 0.55, y0 + dy + 0.26, '22', size=14, bold=True)
    else:
        dr.text((x0 + x1) / 2, y0 + dy + 0.26, '2022', size=16, bold=True, anchor='middle')


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)
    if copy['copy'] == 'A':
        # Copy A goes onto the red form: only the year.
        draw_year(dr, copy, dy, s)
        dr.add('</g>')
        return

    # Above the form: the VOID and CORRECTED marks, the band over box 1a and OMB.
    band_top = 0.34 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.17, 0.17, 3.38), void=(2.58, 2.36),
          recipient=copy['copy'] == 'B', void_area='after')

    for ident, x0, y0, x1, y1, number, words in BOXES:
        dr.rect(s + ident, x0, y0 + dy, x1, y1 + dy)
        if ident in SIDE_CAPTIONS:
            caption(dr, x0 + 0.24, y0 + dy, x1, number, words, size=5)
        else:
            caption(dr, x0, y0 + dy, x1, number, words, size=5 if len(words) > 45 else 5.5)
    for ident, cx, cy in SQUARES:
        dr.square(cx, cy + dy, side=0.12)

    # OMB number, year and form name.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 1.60 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0110', size=6)
    draw_year(dr, copy, dy, s)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.6, 'Form 1099-DIV', size=8, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.73, '(Rev. January 2022)', size=5.5)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.86, 'For calendar year 2022', size=5.5)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 2.00 + dy, ['Dividends and', 'Distributions'], 0.55, 0.17, 9)
    legend(dr, s + 'legend', COL3, 2.00 + dy, RIGHT, BOTTOM + dy, copy['legend'], TWO_UP_LEGEND)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.13, '1099-DIV',
          [(2.6, 'Cat. No. 14415N'), (3.9, 'www.irs.gov/Form1099DIV')])
    dr.add('</g>')


def title(copy):
    if copy['copy'] == 'A':
        return f'Form 1099-DIV 2022, Copy A year ({copy["year"]} digits) over the red form'
    return legend_title('1099-DIV', copy)


def after_slots(dr, copy):
    if copy['copy'] != 'A':  # the year pictures go onto the red form
        two_up_cut(dr, copy, BOTTOM, 0.34)
