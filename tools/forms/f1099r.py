"""The blank 2022 Form 1099-R pictures the 1099-R copies print over.

One table of box edges serves every copy: Copy D and Copy 1 two forms to a
sheet (the lower one 5.5 inches below the upper one), Copy B, Copy C and
Copy 2 one form in the upper half of the sheet. Copy A prints onto the red
form and has no picture. Drawn by make_forms.py.
"""
from make_forms import CAP_DX, CAP_DY
from f1099common import (
    TWO_UP_LEGEND, caption, form_title, frame, legend, legend_title, marks, two_up_cut, two_up_slot, wrap)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 5.18
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.45, 6.9
STATE15 = 5.3
# The row edges; the state lines end a little above the local lines' first
# values, which the recipient totals page prints highest.
ROW_TIN, ROW_NAME, ROW_STREET, ROW_CITY, ROW_LOWER = 2.30, 2.74, 3.30, 3.76, 4.18
ROW_BOX7_END = 3.86
ROW_LOCAL = 4.665
ROW_ACCOUNT = 4.72
BOXES = [
    ('payer', LEFT, TOP, COL1, ROW_TIN, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, and ZIP or foreign postal code'),
    ('payer-tin', LEFT, ROW_TIN, 2.3, ROW_NAME, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, ROW_TIN, COL1, ROW_NAME, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, ROW_NAME, COL1, ROW_STREET, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, ROW_STREET, COL1, ROW_CITY, '', 'Street address (including apt. no.)'),
    ('city', LEFT, ROW_CITY, COL1, ROW_LOWER, '', 'City or town, state or province, country, and ZIP or foreign '
     'postal code'),
    ('box10', LEFT, ROW_LOWER, 2.5, ROW_ACCOUNT, '10', 'Amount allocable to IRR within 5 years'),
    ('box11', 2.5, ROW_LOWER, 3.4, ROW_ACCOUNT, '11', '1st year of desig. Roth contrib.'),
    ('box12', 3.4, ROW_LOWER, COL1, ROW_ACCOUNT, '12', 'FATCA filing requirement'),
    ('account', LEFT, ROW_ACCOUNT, 3.15, BOTTOM, '', 'Account number (see instructions)'),
    ('box13', 3.15, ROW_ACCOUNT, COL1, BOTTOM, '13', 'Date of payment'),
    ('box1', COL1, TOP, COL2, 1.16, '1', 'Gross distribution'),
    ('box2a', COL1, 1.16, COL2, 1.66, '2a', 'Taxable amount'),
    ('box2b', COL1, 1.66, COL3, ROW_TIN, '2b', 'Taxable amount not determined'),
    ('box3', COL1, ROW_TIN, COL2, ROW_NAME, '3', 'Capital gain (included in box 2a)'),
    ('box4', COL2, ROW_TIN, COL3, ROW_NAME, '4', 'Federal income tax withheld'),
    ('box5', COL1, ROW_NAME, COL2, ROW_STREET, '5', 'Employee contributions/ Designated Roth contributions or '
     'insurance premiums'),
    ('box6', COL2, ROW_NAME, COL3, ROW_STREET, '6', 'Net unrealized appreciation in employer\u2019s securities'),
    ('box7', COL1, ROW_STREET, COL2, ROW_BOX7_END, '7', 'Distribution code(s)'),
    ('box8', COL2, ROW_STREET, COL3, ROW_BOX7_END, '8', 'Other'),
    ('box9a', COL1, ROW_BOX7_END, COL2, ROW_LOWER, '9a', 'Your percentage of total distribution'),
    ('box9b', COL2, ROW_BOX7_END, COL3, ROW_LOWER, '9b', 'Total employee contributions'),
    ('box14', COL1, ROW_LOWER, STATE15, ROW_LOCAL, '14', 'State tax withheld'),
    ('box15', STATE15, ROW_LOWER, COL3, ROW_LOCAL, '15', 'State/Payer\u2019s state no.'),
    ('box16', COL3, ROW_LOWER, RIGHT, ROW_LOCAL, '16', 'State distribution'),
    ('box17', COL1, ROW_LOCAL, COL2, BOTTOM, '17', 'Local tax withheld'),
    ('box18', COL2, ROW_LOCAL, COL3, BOTTOM, '18', 'Name of locality'),
    ('box19', COL3, ROW_LOCAL, RIGHT, BOTTOM, '19', 'Local distribution'),
]
# Check squares (centre x, centre y) where the marks print, and the labels
# beside them: (x, y below the box top, text).
SQUARES = [(5.14, 1.86), (6.52, 1.86), (3.54, 4.53), (5.14, 3.71)]
LABELS = [(5.75, 'box2b', 'Total distribution', 5), (4.93, 'box7', 'IRA/SEP/SIMPLE', 4.5)]
PERCENT_SIGNS = [('box8', 6.78), ('box9a', 5.3)]

COPIES = [
    dict(stem='1099RD22', slots=2, legend=(
        'Copy D', 'For Payer',
        'For Privacy Act and Paperwork Reduction Act Notice, see the 2022 General Instructions for Certain '
        'Information Returns.')),
    dict(stem='1099R122', slots=2, legend=(
        'Copy 1', 'For State, City, or Local Tax Department', '')),
    dict(stem='1099RB22', slots=1, legend=(
        'Copy B', 'Report this income on your federal tax return. If this form shows federal income tax '
        'withheld in box 4, attach this copy to your return.',
        'This information is being furnished to the IRS.')),
    dict(stem='1099RC22', slots=1, legend=(
        'Copy C', 'For Recipient\u2019s Records',
        'This information is being furnished to the IRS. If you are required to file a return, a negligence '
        'penalty or other sanction may be imposed on you if this income is taxable and the IRS determines that '
        'it has not been reported.')),
    dict(stem='1099R222', slots=1, legend=(
        'Copy 2', 'File this copy with your state, city, or local income tax return, when required.', '')),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above boxes 1 and 2a), payer, payer-tin, recipient-tin,
recipient-name, street, city, box10 .. box12, account, box13, box1, box2a,
box2b, box3 .. box9b, box14 .. box19, omb, title, legend and form (the
frame). Rectangles of class "box" are drawn; class "area" marks a region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)

    # Above the form: the CORRECTED mark and the band over boxes 1 and 2a.
    band_top = 0.34 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.2, 0.17, 3.32), recipient=True)

    boxes = {}
    for ident, x0, y0, x1, y1, number, words in BOXES:
        boxes[ident] = (x0, y0 + dy, x1, y1 + dy)
        dr.rect(s + ident, x0, y0 + dy, x1, y1 + dy)
        caption(dr, x0, y0 + dy, x1, number, words, size=5 if len(words) > 30 else 5.5)
    for cx, cy in SQUARES:
        dr.square(cx, cy + dy, side=0.12)
    for x, box, words, size in LABELS:
        dr.text(x, boxes[box][1] + CAP_DY, words, size=size)
    for box, x in PERCENT_SIGNS:
        dr.text(x, boxes[box][3] - 0.05, '%', size=7)

    # OMB number, year and form name.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 1.66 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0119', size=6)
    dr.text(COL2 + 0.72, TOP + dy + 0.42, '2022', size=16, bold=True, anchor='middle')
    dr.text(COL2 + CAP_DX, TOP + dy + 0.72, 'Form 1099-R', size=8, bold=True)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, ROW_TIN + dy,
               wrap('Distributions From Pensions, Annuities, Retirement or Profit-Sharing Plans, IRAs, Insurance '
                    'Contracts, etc.', RIGHT - COL3 - 0.05, 7.5), 0.2, 0.12, 7.5, dx=0.06)
    legend(dr, s + 'legend', COL3, ROW_TIN + dy, RIGHT, ROW_LOWER + dy, copy['legend'], TWO_UP_LEGEND,
           sub_width=RIGHT - COL3 - 0.05, sub_size=6, sub_step=0.095)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.13, '1099-R', [(3.0, 'www.irs.gov/Form1099R')], revision='')
    dr.add('</g>')


def title(copy):
    return legend_title('1099-R', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, 0.34)
