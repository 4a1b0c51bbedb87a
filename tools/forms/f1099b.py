"""The blank 2022 Form 1099-B pictures the 1099-B copies print over.

One table of box edges serves every copy: Copy C and Copy 1 two forms to a
sheet (the lower one 5.5 inches below the upper one), the recipient's Copy B
and Copy 2 one form in the upper half of the sheet. Copy A prints onto the
preprinted red form and has no picture. Drawn by make_forms.py.

The form is taller than most of the family: its last row (boxes 12 and 13)
ends 5.33 inches from the top of its half, so the lower form of a sheet
reaches within 0.17 inch of the sheet's bottom edge, where the copies print
their box 12 mark and box 13 amount.
"""
from make_forms import CAP_DX, HEAVY, esc, pt, u, FONT
from f1099common import (
    PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, STATE_RETURN_LEGEND, TWO_UP_LEGEND, caption, form_title, legend,
    legend_title, marks, two_up_cut, two_up_slot)

# Box edges in inches from the sheet's top-left corner, for the upper form:
# (id, left, top, right, bottom, number, caption words).
BAND = 0.36
TOP, BOTTOM = 0.70, 5.33
LEFT, RIGHT = 0.5, 8.0
MID = 4.05           # the left column ends, boxes 1a to 13 begin
SPLIT = 5.45         # the two columns of boxes 1a to 13
TITLE = 6.85         # the title and copy legend column
BOXES = [
    ('payer', LEFT, TOP, MID, 2.22, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 2.22, 2.3, 2.64, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, 2.22, MID, 2.64, '', 'RECIPIENT\u2019S TIN'),
    ('recipient-name', LEFT, 2.64, MID, 3.09, '', 'RECIPIENT\u2019S name'),
    ('street', LEFT, 3.09, MID, 3.53, '', 'Street address (including apt. no.)'),
    ('city', LEFT, 3.53, MID, 4.00, '', 'City or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 4.00, 3.35, 4.46, '', 'Account number (see instructions)'),
    ('tin-not', 3.35, 4.00, MID, 4.46, '', '2nd TIN not.'),
    ('cusip', LEFT, 4.46, 2.3, 4.80, '', 'CUSIP number'),
    ('fatca', 2.3, 4.46, MID, 4.80, '', 'FATCA filing requirement'),
    ('box14', LEFT, 4.80, 1.6, BOTTOM, '14', 'State name'),
    ('box15', 1.6, 4.80, 2.85, BOTTOM, '15', 'State identification no.'),
    ('box16', 2.85, 4.80, MID, BOTTOM, '16', 'State tax withheld'),
    ('f8949', MID, TOP, SPLIT, 1.24, '', 'Applicable checkbox on Form 8949'),
    ('box1a', MID, 1.24, TITLE, 1.62, '1a', 'Description of property (Example: 100 sh. XYZ Co.)'),
    ('box1b', MID, 1.62, SPLIT, 1.98, '1b', 'Date acquired'),
    ('box1c', SPLIT, 1.62, TITLE, 1.98, '1c', 'Date sold or disposed'),
    ('box1d', MID, 1.98, SPLIT, 2.30, '1d', 'Proceeds'),
    ('box1e', SPLIT, 1.98, TITLE, 2.30, '1e', 'Cost or other basis'),
    ('box1f', MID, 2.30, SPLIT, 2.64, '1f', 'Accrued market discount'),
    ('box1g', SPLIT, 2.30, TITLE, 2.64, '1g', 'Wash sale loss disallowed'),
    ('box2', MID, 2.64, SPLIT, 3.14, '', ''),  # captions beside its check squares
    ('box3', SPLIT, 2.64, TITLE, 3.14, '3', 'If checked, proceeds from:'),
    ('box4', MID, 3.14, SPLIT, 3.46, '4', 'Federal income tax withheld'),
    ('box5', SPLIT, 3.14, TITLE, 3.46, '5', 'If checked, noncovered security'),
    ('box6', MID, 3.46, SPLIT, 3.98, '6', 'Reported to IRS:'),
    ('box7', SPLIT, 3.46, TITLE, 3.98, '7', 'If checked, loss is not allowed based on amount in 1d'),
    ('box8', MID, 3.98, SPLIT, 4.48, '8', 'Profit or (loss) realized in 2022 on closed contracts'),
    ('box9', SPLIT, 3.98, TITLE, 4.48, '9', 'Unrealized profit or (loss) on open contracts\u201412/31/2021'),
    ('box10', MID, 4.48, SPLIT, 5.10, '10', 'Unrealized profit or (loss) on open contracts\u201412/31/2022'),
    ('box11', SPLIT, 4.48, TITLE, 5.06, '11', 'Aggregate profit or (loss) on contracts'),
    ('box12', MID, 5.10, SPLIT, BOTTOM, '12', 'If checked, basis reported to IRS'),
    ('box13', SPLIT, 5.06, TITLE, BOTTOM, '13', 'Bartering'),
]
# Where a caption ends short of its box's right edge, clear of a check square.
CAPTION_RIGHT = {'box12': 4.95, 'box5': 6.4}
# Check squares, each around the mark the copies print in it, with the words
# before it: (centre x, centre y, words, bold number).
SQUARES = [
    (5.17, 2.71, 'Short-term gain or loss', '2'), (5.17, 2.88, 'Long-term gain or loss', ''),
    (5.17, 3.04, 'Ordinary', ''),
    (6.56, 2.88, 'Collectibles', ''), (6.56, 3.04, 'QOF', ''),
    (6.52, 3.36, '', ''),
    (5.17, 3.70, 'Gross proceeds', ''), (5.17, 3.88, 'Net proceeds', ''),
    (6.52, 3.89, '', ''),
    (5.05, 5.24, '', ''),
    (3.60, 4.36, '', ''), (3.60, 4.71, '', ''),
]

COPIES = [
    dict(stem='1099BC22', slots=2, copy='C', legend=PAYER_LEGEND),
    dict(stem='1099B122', slots=2, copy='1', legend=STATE_LEGEND),
    dict(stem='1099BB22', slots=1, copy='B', legend=RECIPIENT_LEGEND),
    dict(stem='1099B222', slots=1, copy='2', legend=STATE_RETURN_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above boxes 1a to 13), payer, payer-tin, recipient-tin,
recipient-name, street, city, account, tin-not, cusip, fatca, box14, box15,
box16, f8949 (the Form 8949 checkbox letter), omb, box1a .. box1g, box2 ..
box13, title, quantity (the area right of box 1c where older records print
their number of shares), legend and form (the frame). Rectangles of class
"box" are drawn; class "area" marks a region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)
    recipient = copy['copy'] in ('B', '2')

    # Above the form: the VOID and CORRECTED marks, the band over boxes 1a to 13.
    band_top = BAND + dy
    marks(dr, s, band_top, TOP + dy, MID, RIGHT, (3.29, 0.15, 3.40), void=(2.58, 2.46), recipient=recipient)

    for ident, x0, y0, x1, y1, number, words in BOXES:
        dr.rect(s + ident, x0, y0 + dy, x1, y1 + dy)
        if words:
            right = CAPTION_RIGHT.get(ident, x1)
            caption(dr, x0, y0 + dy, right, number, words, size=4.5 if len(words) > 60 else 5)
    for cx, cy, words, number in SQUARES:
        dr.square(cx, cy + dy, side=0.11)
        if words:
            x = MID + CAP_DX if cx < SPLIT else SPLIT + CAP_DX
            y = cy + dy + 0.025
            if number:
                dr.add(f'<text x="{u(x)}" y="{u(y)}" font-family="{FONT}" font-size="{pt(5)}">'
                       f'<tspan font-weight="bold">{esc(number)}</tspan> {esc(words)}</text>')
            else:
                dr.text(x + (0.08 if cx < SPLIT else 0.08), y, words, size=5)

    # OMB number, year and form name.
    dr.rect(s + 'omb', SPLIT, TOP + dy, TITLE, 1.24 + dy)
    dr.text(SPLIT + CAP_DX, TOP + dy + 0.09, 'OMB No. 1545-0715', size=5.5)
    dr.text(SPLIT + 0.7, TOP + dy + 0.32, '2022', size=15, bold=True, anchor='middle')
    dr.text(SPLIT + CAP_DX, TOP + dy + 0.45, 'Form 1099-B', size=8, bold=True)

    # Title, the legacy quantity area and the copy legend in the right-hand column.
    form_title(dr, s + 'title', TITLE, TOP + dy, RIGHT, 1.62 + dy,
               ['Proceeds From', 'Broker and', 'Barter Exchange', 'Transactions'], 0.28, 0.15, 9)
    dr.rect(s + 'quantity', TITLE, 1.62 + dy, RIGHT, 1.98 + dy, cls='area')
    legend(dr, s + 'legend', TITLE, 1.98 + dy, RIGHT, BOTTOM + dy, copy['legend'], TWO_UP_LEGEND, sub_share=0.9)

    # The frame.
    dr.rect(s + 'form', LEFT, TOP + dy, RIGHT, BOTTOM + dy, width=HEAVY)
    dr.add('</g>')


def title(copy):
    return legend_title('1099-B', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, BAND, gap=0)
