"""The blank 2022 Form 1099-S pictures the 1099-S copies print over.

Form 1099-S prints three forms to a sheet, 3.63 inches apart: Copy C and
Copy 1 carry three forms; the transferor's sheet carries Copy B at the top and
again at the bottom, where the run draws each record a second time. Copy A
prints onto the red form with the three-up Copy A year pictures of
f1099nec.py. One table of box edges serves every copy. Drawn by make_forms.py.
"""
from f1099common import PAYER_NOTICE, STATE_LEGEND, THREE_UP_LEGEND, draw_boxes, form_title, frame, legend
from f1099nec import (
    CAPTIONS, COL1, COL2, LEFT, RIGHT, SECOND_COPY_OFFSET, SLOT_PITCH, TIN_SPLIT, cut_lines, draw_marks, open_slot,
    year_box)

TOP, BOTTOM = 0.62, 3.45
# (id, left, top, right, bottom, number, caption words)
BOXES = [
    ('payer', LEFT, TOP, COL1, 1.60, '', 'FILER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone number'),
    ('payer-tin', LEFT, 1.60, TIN_SPLIT, 1.95, '', 'FILER\u2019S TIN'),
    ('recipient-tin', TIN_SPLIT, 1.60, COL1, 1.95, '', 'TRANSFEROR\u2019S TIN'),
    ('recipient', LEFT, 1.95, COL1, 3.05, '', 'TRANSFEROR\u2019S name, street address (including apt. no.), '
     'city or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 3.05, COL1, BOTTOM, '', 'Account or escrow number (see instructions)'),
    ('box1', COL1, TOP, COL2, 1.20, '1', 'Date of closing'),
    ('box2', COL1, 1.20, COL2, 1.62, '2', 'Gross proceeds'),
    ('box3', COL1, 1.62, COL2, 2.22, '3', 'Address (including city, state, and ZIP code) or legal description'),
    ('box4', COL1, 2.22, COL2, 2.62, '4', 'Check here if the transferor received or will receive property or '
     'services as part of the consideration'),
    ('box5', COL1, 2.62, COL2, 3.00, '5', 'Check here if the transferor is a foreign person (nonresident '
     'alien, foreign partnership, foreign estate, or foreign trust)'),
    ('box6', COL1, 3.00, COL2, BOTTOM, '6', 'Buyer\u2019s part of real estate tax'),
    ('omb', COL2, TOP, RIGHT, 1.62, '', ''),
]
# Check squares of boxes 4 and 5: (centre x, centre y).
SQUARES = [(6.57, 2.50), (6.57, 2.89)]

LEGENDS = {
    'B': ('Copy B', 'For Transferor',
          'This is important tax information and is being furnished to the IRS. If you are required to file a '
          'return, a negligence penalty or other sanction may be imposed on you if this item is required to be '
          'reported and the IRS determines that it has not been reported.'),
    'C': ('Copy C', 'For Filer', PAYER_NOTICE),
    '1': STATE_LEGEND,
}

COPIES = [
    dict(stem='1099SB22', copies=['B', 'B'], slots=2, offsets=[0, SECOND_COPY_OFFSET]),
    dict(stem='1099SC22', copies=['C', 'C', 'C'], slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
    dict(stem='1099S122', copies=['1', '1', '1'], slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; on the three-up sheets slot 2
is 3.63 inches lower and slot 3 7.26 inches; on the transferor's sheet slot 2
(the second Copy B) is 7.236 inches lower. <box> is corrected and void
(above the form), heading (the band over the right-hand boxes), payer,
payer-tin, recipient-tin, recipient (the transferor), account, box1 ..
box6, omb (the calendar-year box), title, legend and form (the frame)."""


def draw_form(dr, copy, slot):
    which, dy, s = open_slot(dr, copy, slot)
    draw_marks(dr, s, dy, which, TOP, (3.29, 0.51), 2.45)
    draw_boxes(dr, s, BOXES, dy, squares=SQUARES, **CAPTIONS)
    year_box(dr, COL2, TOP + dy, 'OMB No. 1545-0997', '1099-S', (COL2 + 0.62, 0.86))
    form_title(dr, s + 'title', COL2, 1.62 + dy, RIGHT, 2.22 + dy, ['Proceeds From', 'Real Estate', 'Transactions'],
               0.16, 0.14, 9, dx=0.06)
    legend(dr, s + 'legend', COL2, 2.22 + dy, RIGHT, BOTTOM + dy, LEGENDS[which], THREE_UP_LEGEND, sub_share=None,
           body_dy=0.44)
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.12, '1099-S',
          [(2.3, 'Cat. No. 64292E'), (3.5, 'www.irs.gov/Form1099S')], form_pt=8)
    dr.add('</g>')


def title(copy):
    return f'Form 1099-S 2022, {LEGENDS[copy["copies"][0]][0]}'


def after_slots(dr, copy):
    cut_lines(dr, copy, BOTTOM, TOP)
