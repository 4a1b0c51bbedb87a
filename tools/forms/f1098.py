"""The blank 2022 Form 1098 pictures the 1098 copies print over.

One table of box edges serves every copy: Copy B (one form to a sheet),
Copy C and Copy 1 (two forms to a sheet, the lower one 5.5 inches below the
upper one). Copy A prints onto the red form over a year picture of another
form type (the 1099-DIV ones, and the 1099-INT four-digit one on the totals
page): the tall OMB box holds the calendar-year places of both. Drawn by
make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    PAYER_NOTICE, STATE_LEGEND, TWO_UP_LEGEND, caption, draw_boxes, form_title, frame, legend, legend_title, marks,
    two_up_cut, two_up_slot)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 5.12
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.0, 5.45, 6.95
BOX8_RIGHT = 6.85
BOXES = [
    ('payer', LEFT, TOP, COL1, 2.25, '', 'RECIPIENT\u2019S/LENDER\u2019S name, street address, city or town, '
     'state or province, country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 2.25, 2.2, 2.69, '', 'RECIPIENT\u2019S/LENDER\u2019S TIN'),
    ('recipient-tin', 2.2, 2.25, COL1, 2.69, '', 'PAYER\u2019S/BORROWER\u2019S TIN'),
    ('recipient-name', LEFT, 2.69, COL1, 3.20, '', 'PAYER\u2019S/BORROWER\u2019S name'),
    ('street', LEFT, 3.20, COL1, 3.62, '', 'Street address (including apt. no.)'),
    ('city', LEFT, 3.62, COL1, 4.10, '', 'City or town, state or province, country, and ZIP or foreign postal code'),
    ('box9', LEFT, 4.10, 2.15, 4.75, '9', 'Number of properties securing the mortgage'),
    ('box10', 2.15, 4.10, COL1, 4.75, '10', 'Other'),
    ('account', LEFT, 4.75, COL1, BOTTOM, '', 'Account number (see instructions)'),
    ('caution', COL1, TOP, COL2, 1.55, '', '*Caution: The amount shown may not be fully deductible by you. '
     'Limits based on the loan amount and the cost and value of the secured property may apply.'),
    ('box1', COL1, 1.55, COL2, 2.05, '1', 'Mortgage interest received from payer(s)/borrower(s)*'),
    ('box2', COL1, 2.05, COL2, 2.42, '2', 'Outstanding mortgage principal'),
    ('box3', COL2, 2.05, COL3, 2.42, '3', 'Mortgage origination date'),
    ('box4', COL1, 2.42, COL2, 2.78, '4', 'Refund of overpaid interest'),
    ('box5', COL2, 2.42, COL3, 2.78, '5', 'Mortgage insurance premiums'),
    ('box6', COL1, 2.78, COL3, 3.12, '6', 'Points paid on purchase of principal residence'),
    ('box8', COL1, 3.73, BOX8_RIGHT, BOTTOM, '8', 'Address or description of property securing mortgage'),
    ('box11', BOX8_RIGHT, 4.55, RIGHT, BOTTOM, '11', 'Mortgage acquisition date'),
]
# Box 7: a check square at the top left of its box, its words beside it.
BOX7 = (COL1, 3.12, COL3, 3.73)
BOX7_CHECK = (COL1, 3.06, COL1 + 0.4, 3.45)
BOX7_WORDS = ('If address of property securing mortgage is the same as PAYER\u2019S/BORROWER\u2019S address, the '
              'box is checked, or the address or description is entered in box 8.')

COPIES = [
    dict(stem='1098B22', slots=1, copy='B', legend=(
        'Copy B', 'For Payer/Borrower',
        'The information in boxes 1 through 9 and 11 is important tax information and is being furnished to the '
        'IRS. If you are required to file a return, a negligence penalty or other sanction may be imposed on you '
        'if the IRS determines that an underpayment of tax results because you overstated a deduction for this '
        'mortgage interest or for these points, reported in boxes 1 and 6; or because you didn\u2019t report the '
        'refund of interest (box 4); or because you claimed a nondeductible item.')),
    dict(stem='1098C22', slots=2, copy='C', legend=('Copy C', 'For Recipient/Lender', PAYER_NOTICE)),
    dict(stem='1098-122', slots=2, copy='1', legend=STATE_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is corrected (the mark above the form), heading (the
band above the caution and OMB boxes), payer, payer-tin, recipient-tin
(the payer's/borrower's TIN), recipient-name, street, city, box9, box10,
account, caution, box1 .. box8, box7-check (the place of box 7's check
mark, an area), box11, omb, title, legend and form (the frame). Rectangles
of class "box" are drawn; class "area" marks a region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)

    # Above the form: the CORRECTED mark and the band over the right part.
    band_top = 0.30 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.17, 0.19, 3.38), recipient=copy['copy'] == 'B', void_area=None,
          word_dy=0.22)

    draw_boxes(dr, s, BOXES, dy, [(45, 5)])

    x0, y0, x1, y1 = BOX7
    dr.rect(s + 'box7', x0, y0 + dy, x1, y1 + dy)
    cx0, cy0, cx1, cy1 = BOX7_CHECK
    dr.rect(s + 'box7-check', cx0, cy0 + dy, cx1, cy1 + dy, cls='area')
    dr.square(x0 + 0.1, y0 + dy + 0.14, side=0.12)
    caption(dr, x0 + 0.25, y0 + dy, x1, '7', BOX7_WORDS, size=5)

    # OMB number, year and form name; its height holds the calendar-year
    # places of the year pictures Copy A prints over.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 2.05 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-1380', size=6)
    dr.text((COL2 + COL3) / 2, TOP + dy + 0.40, '2022', size=16, bold=True, anchor='middle')
    dr.text(COL2 + CAP_DX, TOP + dy + 0.62, 'Form 1098', size=8, bold=True)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.75, '(Rev. January 2022)', size=5.5)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.88, 'For calendar year 2022', size=5.5)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 2.05 + dy, ['Mortgage', 'Interest', 'Statement'], 0.55, 0.15,
               9)
    legend(dr, s + 'legend', COL3, 2.05 + dy, RIGHT, 4.55 + dy, copy['legend'], TWO_UP_LEGEND,
           sub_width=RIGHT - COL3 - 0.03, text_size=4.5, text_step=0.068)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.13, '1098',
          [(2.6, 'Cat. No. 14402K'), (3.9, 'www.irs.gov/Form1098')])
    dr.add('</g>')


def title(copy):
    return legend_title('1098', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, 0.30)
