"""The blank 2022 Form 1099-C pictures the 1099-C copies print over.

Form 1099-C prints three forms to a sheet (slots 3.63 inches apart): Copy C
for the creditor and Copy 1 for the state. The debtor's Copy B takes a sheet
alone, the record drawn at the top and again in the bottom place, so its
picture holds those two forms. Copy A prints onto the red form over the
year picture of the family. Drawn by make_forms.py.

The three-up drawing itself (a table of boxes, check squares, the title and
copy legend, the cut lines between the forms) is `draw_three_up`, which the
other three-up forms (1099-G) use with their own tables through `hooks`.
"""
import sys

from make_forms import CAP_DX
from f1099common import (
    PAYER_NOTICE, STATE_LEGEND, TWO_UP_LEGEND, cut_line, draw_boxes, form_title, frame, legend, legend_title, marks,
    sheet)

THREE_UP = 3.63           # the slot offset of a three-up sheet
SLOTS_THREE = [0, THREE_UP, 2 * THREE_UP]
SLOTS_RECIPIENT = [0, 2 * THREE_UP]  # Copy B: top and bottom places

BAND_TOP = 0.33  # the VOID / CORRECTED band above a form
LEFT, RIGHT = 0.5, 8.0
# The copy legend: the two-up setting, its sub-heading wider and set higher.
LEGEND_STYLE = dict(TWO_UP_LEGEND, head_dy=0.2, sub_dy=0.32, sub_share=0.9, body_dy=0.4, text_dx=0.04)


def draw_three_up(dr, form, copy, slot):
    """One form of a three-up family. `form` holds the family's tables:
    TOP, BOTTOM, COL (the left column's right edge), BOXES (id, left, top,
    right, bottom, number, words), SQUARES (centre x, y), OMB (left, top,
    right, bottom), TITLE (left, top, right, bottom, title lines), LEGEND
    (left, top, right, bottom), NAME (form name), FOOTER (catalogue number,
    web address)."""
    dy = copy['dys'][slot - 1]
    s = f's{slot}-'
    top, bottom = form.TOP + dy, form.BOTTOM + dy
    dr.add(f'<g id="s{slot}">')

    # Above the form: the VOID and CORRECTED marks and the heading band.
    band = BAND_TOP + dy
    recipient = copy['copy'] == 'B'
    marks(dr, s, band, top, form.COL, RIGHT, (3.29, 0.18, 3.42), void=(2.58, 2.46), recipient=recipient,
          void_square_first=True)

    draw_boxes(dr, s, form.BOXES, dy, [(100, 4.5), (70, 5)], squares=form.SQUARES)

    # OMB number, year and form name.
    x0, y0, x1, y1 = form.OMB
    dr.rect(s + 'omb', x0, y0 + dy, x1, y1 + dy)
    dr.text(x0 + CAP_DX, y0 + dy + 0.1, form.OMB_NO, size=6)
    dr.text((x0 + x1) / 2, y0 + dy + 0.32, '2022', size=16, bold=True, anchor='middle')
    dr.text(x0 + CAP_DX, y0 + dy + 0.46, 'Form ' + form.NAME, size=8, bold=True)
    dr.text(x0 + CAP_DX, y0 + dy + 0.58, '(Rev. January 2022)', size=5.5)

    # Title and copy legend in the right-hand column.
    x0, y0, x1, y1, lines = form.TITLE
    form_title(dr, s + 'title', x0, y0 + dy, x1, y1 + dy, lines, 0.2, 0.16, 10)
    x0, y0, x1, y1 = form.LEGEND
    # The notice only where it fits whole.
    legend(dr, s + 'legend', x0, y0 + dy, x1, y1 + dy, copy['legend'], LEGEND_STYLE, whole=True)

    # The frame and the line under the form.
    cat, web = form.FOOTER
    frame(dr, s, LEFT, top, RIGHT, bottom, 0.085, form.NAME, [(2.4, cat), (3.6, web)], form_pt=8)
    dr.add('</g>')


def hooks(form):
    """The drawing hooks make_forms.py calls (draw_form, after_slots, title)
    for a form module drawn by this routine from its tables."""
    def draw_form(dr, copy, slot):
        draw_three_up(dr, form, copy, slot)

    def after_slots(dr, copy):
        cut_lines(dr, form, copy)

    def title(copy):
        return legend_title(form.NAME, copy)

    return draw_form, after_slots, title


def cut_lines(dr, form, copy):
    """Dashed cut lines between the forms of a sheet."""
    dys = copy['dys']
    for upper, lower in zip(dys, dys[1:]):
        if lower - upper > THREE_UP + 0.01:
            continue  # Copy B: the sheet's middle stays empty
        y = (form.BOTTOM + upper + 0.14 + BAND_TOP + lower) / 2
        cut_line(dr, y)


# ---- Form 1099-C ----

TOP, BOTTOM = 0.69, 3.485
COL = 4.1                 # the left column's right edge
MID = 5.5                 # boxes 1 to 3 | OMB and form name
BOX4_RIGHT = 6.4          # box 4 | box 5
NAME = '1099-C'
OMB_NO = 'OMB No. 1545-1424'
FOOTER = ('Cat. No. 26280W', 'www.irs.gov/Form1099C')
# (id, left, top, right, bottom, number, caption words), upper form.
BOXES = [
    ('payer', LEFT, TOP, COL, 1.67, '', 'CREDITOR\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 1.67, 2.3, 2.03, '', 'CREDITOR\u2019S TIN'),
    ('recipient-tin', 2.3, 1.67, COL, 2.03, '', 'DEBTOR\u2019S TIN'),
    ('recipient', LEFT, 2.03, COL, 3.17, '', 'DEBTOR\u2019S name, street address (including apt. no.), city or '
     'town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 3.17, COL, BOTTOM, '', 'Account number (see instructions)'),
    ('box1', COL, TOP, MID, 1.0, '1', 'Date of identifiable event'),
    ('box2', COL, 1.0, MID, 1.34, '2', 'Amount of debt discharged'),
    ('box3', COL, 1.34, MID, 1.70, '3', 'Interest, if included in box 2'),
    ('box4', COL, 1.70, BOX4_RIGHT, 3.17, '4', 'Debt description'),
    ('box5', BOX4_RIGHT, 1.70, RIGHT, 3.17, '5', 'If checked, the debtor was personally liable for '
     'repayment of the debt'),
    ('box6', COL, 3.17, 5.45, BOTTOM, '6', 'Identifiable event code'),
    ('box7', 5.45, 3.17, RIGHT, BOTTOM, '7', 'Fair market value of property'),
]
SQUARES = [(6.55, 2.65)]
OMB = (MID, TOP, 6.9, 1.70)
TITLE = (6.9, TOP, RIGHT, 1.16, ['Cancellation', 'of Debt'])
LEGEND = (6.9, 1.16, RIGHT, 1.70)

COPIES = [
    sheet('1099CB22', SLOTS_RECIPIENT, (
        'Copy B', 'For Debtor',
        'This is important tax information and is being furnished to the IRS. If you are required to file a '
        'return, a negligence penalty or other sanction may be imposed on you if taxable income results from '
        'this transaction and the IRS determines that it has not been reported.'), copy='B'),
    sheet('1099CC22', SLOTS_THREE, ('Copy C', 'For Creditor', PAYER_NOTICE), copy='C'),
    sheet('1099C122', SLOTS_THREE, STATE_LEGEND, copy='1'),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; slots 2 and 3 the middle and
bottom forms of a three-up sheet (3.63 and 7.26 inches lower); on Copy B
slot 2 is the bottom form (7.26 inches lower). <box> is void and corrected
(the marks above the form), heading (the band above boxes 1 to 7), payer,
payer-tin, recipient-tin, recipient (the debtor's name, street and city),
account, box1 .. box7, omb, title, legend and form (the frame). Rectangles
of class "box" are drawn; class "area" marks a region."""


draw_form, after_slots, title = hooks(sys.modules[__name__])
