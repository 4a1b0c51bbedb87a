"""The blank 2022 Form 1099-PATR pictures the 1099-PATR copies print over.

One table of box edges serves every copy: Copy C and Copy 1 three forms to a
sheet (a third of a Letter page, 3.63 inches, apart), the recipient's Copy B
one record to a sheet in the top and the bottom third (the second recipient
copy, 7.26 inches lower). Copy A goes onto the red form over the Copy A year
picture of the 1099 family. Drawn by make_forms.py.

The drawing routine serves 1099-PATR and 1098-T (f1098t.py): a form module
gives its FORM table (boxes, check squares, names and legends) and takes its
drawing hooks from hooks(FORM).
"""
from make_forms import CAP_DX
from f1099common import (
    PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, TWO_UP_LEGEND, cut_line, draw_boxes, form_title, frame, legend,
    legend_title, marks, sheet)

# The sheet: three forms a third of a page apart; the recipient copy's
# second form stands in the bottom third.
THIRD = 3.63
THREE_UP = [0.0, THIRD, 2 * THIRD]
RECIPIENT_TWICE = [0.0, 2 * THIRD]
# The copy legend of a three-up form: the two-up setting, a little tighter.
LEGEND_STYLE = dict(TWO_UP_LEGEND, head_dy=0.2, sub_dy=0.33, body_dy=0.42, text_size=4.5, text_step=0.068)

# Box edges in inches from the sheet's top-left corner, for the top form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 3.48
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.5, 6.9
TIN_ROW, RECIPIENT, ACCOUNT = 1.66, 1.97, 3.19
ROWS = [TOP, 1.0, 1.33, 1.66, 2.12, 2.53, 2.85, ACCOUNT, BOTTOM]
BOXES = [
    ('payer', LEFT, TOP, COL1, TIN_ROW, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, TIN_ROW, 2.3, RECIPIENT, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, TIN_ROW, COL1, RECIPIENT, '', 'RECIPIENT\u2019S TIN'),
    ('recipient', LEFT, RECIPIENT, COL1, ACCOUNT, '', 'RECIPIENT\u2019S name, street address (including apt. no.), '
     'city or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, ACCOUNT, 3.4, BOTTOM, '', 'Account number (see instructions)'),
    ('tin-not', 3.4, ACCOUNT, COL1, BOTTOM, '', '2nd TIN not.'),
    ('box1', COL1, ROWS[0], COL2, ROWS[1], '1', 'Patronage dividends'),
    ('box2', COL1, ROWS[1], COL2, ROWS[2], '2', 'Nonpatronage distributions'),
    ('box3', COL1, ROWS[2], COL2, ROWS[3], '3', 'Per-unit retain allocations'),
    ('box4', COL1, ROWS[3], COL2, ROWS[4], '4', 'Federal income tax withheld'),
    ('box5', COL2, 1.6, COL3, ROWS[4], '5', 'Redemption of nonqualified notices and retain allocations'),
    ('box6', COL1, ROWS[4], COL2, ROWS[5], '6', 'Section 199A(g) deduction'),
    ('box7', COL2, ROWS[4], COL3, ROWS[5], '7', 'Qualified payments (Section 199A(b)(7))'),
    ('box8', COL1, ROWS[5], COL2, ROWS[6], '8', 'Section 199A(a) qual. items'),
    ('box9', COL2, ROWS[5], COL3, ROWS[6], '9', 'Section 199A(a) SSTB items'),
    ('box10', COL1, ROWS[6], COL2, ROWS[7], '10', 'Investment credit'),
    ('box11', COL2, ROWS[6], COL3, ROWS[7], '11', 'Work opportunity credit'),
    ('box12', COL1, ROWS[7], COL2, ROWS[8], '12', 'Other credits and deductions'),
    ('box13', COL2, ROWS[7], COL3, ROWS[8], '13', 'Specified Coop'),
]
# Check squares: (box, centre x, centre y).
SQUARES = [('tin-not', 3.62, 3.36), ('box13', 6.34, 3.36)]

FORM = dict(
    name='1099-PATR', omb='OMB No. 1545-0118', omb_box=(COL2, TOP, COL3, 1.6),
    title=['Taxable', 'Distributions', 'Received From', 'Cooperatives'],
    boxes=BOXES, squares=SQUARES, catalogue='Cat. No. 14435F', site='www.irs.gov/Form1099PATR',
    geometry=dict(top=TOP, bottom=BOTTOM, left=LEFT, right=RIGHT, col1=COL1, col3=COL3,
                  legend_top=1.6))

COPIES = [
    sheet('99PATB22', RECIPIENT_TWICE, RECIPIENT_LEGEND),
    sheet('99PATC22', THREE_UP, PAYER_LEGEND),
    sheet('99PAT122', THREE_UP, STATE_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; on Copy C and Copy 1 slots 2
and 3 the middle and bottom forms of the three-up sheet, on Copy B slot 2 the
second recipient copy in the bottom third. <box> is corrected (the mark above
the form), heading (the band above boxes 1 to 5), payer, payer-tin,
recipient-tin, recipient (name, street and city lines), account, tin-not,
box1 .. box13, omb, title, legend and form (the frame). Rectangles of class
"box" are drawn; class "area" marks a region."""


def draw_three_up(dr, form, copy, slot):
    """Draws the form of `form` at slot `slot` of its copy's sheet."""
    g = form['geometry']
    top, bottom, left, right = g['top'], g['bottom'], g['left'], g['right']
    dy = copy['dys'][slot - 1]
    s = f's{slot}-'
    dr.add(f'<g id="s{slot}">')

    # Above the form: the CORRECTED mark and the band over the money boxes.
    band_top = 0.30 + dy
    recipient = copy['legend'][0] == 'Copy B'
    marks(dr, s, band_top, top + dy, g['col1'], right, (3.29, 0.17, 3.41), void=(2.58, 2.46), recipient=recipient,
          void_area=None)

    draw_boxes(dr, s, form['boxes'], dy, [(50, 5)], squares=form['squares'])

    # OMB number, form name and year.
    x0, y0, x1, y1 = form['omb_box']
    dr.rect(s + 'omb', x0, y0 + dy, x1, y1 + dy)
    dr.text(x0 + CAP_DX, y0 + dy + 0.1, form['omb'], size=6)
    dr.text(x0 + CAP_DX, y0 + dy + 0.3, 'Form ' + form['name'], size=8, bold=True)
    dr.text((x0 + x1) / 2, y0 + dy + 0.58, '2022', size=16, bold=True, anchor='middle')
    dr.text(x0 + CAP_DX, y0 + dy + 0.76, 'For calendar year 2022', size=5.5)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', g['col3'], top + dy, right, g['legend_top'] + dy, form['title'], 0.2, 0.15, 9)
    legend(dr, s + 'legend', g['col3'], g['legend_top'] + dy, right, bottom + dy, copy['legend'], LEGEND_STYLE)

    # The frame and the line under the form.
    frame(dr, s, left, top + dy, right, bottom + dy, 0.1, form['name'], [(2.6, form['catalogue']), (3.9, form['site'])],
          form_pt=8, revision='')
    dr.add('</g>')


def three_up_cut_lines(dr, copy):
    """The cut lines between the forms of a three-up sheet."""
    if len(copy['dys']) != 3:
        return
    for k in (1, 2):
        y = k * THIRD + 0.30 - 0.12
        cut_line(dr, y)


def hooks(form):
    """The drawing hooks make_forms.py calls (draw_form, after_slots, title)
    for a form drawn by this routine from its table `form`."""
    def draw_form(dr, copy, slot):
        draw_three_up(dr, form, copy, slot)

    def after_slots(dr, copy):
        three_up_cut_lines(dr, copy)

    def title(copy):
        return legend_title(form['name'], copy)

    return draw_form, after_slots, title


draw_form, after_slots, title = hooks(FORM)
