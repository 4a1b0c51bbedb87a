"""The blank 2022 Form 1099-NEC pictures and the three-up Copy A year pictures.

Form 1099-NEC prints three forms to a sheet, a third of a Letter page apart
(3.63 inches): Copy C and Copy 1 carry three forms; the recipient's sheet
carries Copy B at the top and Copy 2 at the bottom, where the recipient run
draws each record a second time. One table of box edges serves every copy.

The Copy A year pictures "NECA22" (two-digit year) and "99NECA22" (four-digit
year) go with the preprinted red Copy A of the three-up 1099 forms (1099-NEC,
1099-S and the other three-up types): they print only the year digits in each
form's calendar-year box. Their frame and year regions are marked (class
"area", not drawn) so that the tests can place the printed items on them.

The helpers of a three-up 1099 sheet (how it sets its box captions, the
marks over each form, the cut lines between forms) live here and serve
f1099s.py too; the pieces every 1099 drawing shares are in f1099common.py. Drawn by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, STATE_RETURN_LEGEND, THREE_UP_LEGEND, cut_line, draw_boxes,
    form_title, frame, legend)

SLOT_PITCH = 3.63      # the middle and bottom forms of a three-up sheet
# The recipient's sheet: the second copy lies where the run draws it again.
SECOND_COPY_OFFSET = 7.236

LEFT, RIGHT = 0.5, 8.0
TOP, BOTTOM = 0.65, 3.45
COL1, COL2 = 4.0, 6.75
TIN_SPLIT = 2.3
# (id, left, top, right, bottom, number, caption words)
BOXES = [
    ('payer', LEFT, TOP, COL1, 1.60, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 1.60, TIN_SPLIT, 1.95, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', TIN_SPLIT, 1.60, COL1, 1.95, '', 'RECIPIENT\u2019S TIN'),
    ('recipient', LEFT, 1.95, COL1, 3.05, '', 'RECIPIENT\u2019S name, street address (including apt. no.), '
     'city or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 3.05, 3.40, BOTTOM, '', 'Account number (see instructions)'),
    ('tin-not', 3.40, 3.05, COL1, BOTTOM, '', '2nd TIN not.'),
    ('omb', COL1, TOP, COL2, 1.60, '', ''),
    ('box1', COL1, 1.60, COL2, 1.95, '1', 'Nonemployee compensation'),
    ('box2', COL1, 1.95, COL2, 2.40, '2', 'Payer made direct sales totaling $5,000 or more of consumer products '
     'to recipient for resale'),
    ('box3', COL1, 2.40, COL2, 2.60, '3', ''),
    ('box4', COL1, 2.60, COL2, 2.95, '4', 'Federal income tax withheld'),
    ('box5', COL1, 2.95, 5.0, BOTTOM, '5', 'State tax withheld'),
    ('box6', 5.0, 2.95, COL2, BOTTOM, '6', 'State/Payer\u2019s state no.'),
    ('box7', COL2, 2.95, RIGHT, BOTTOM, '7', 'State income'),
]
# Check squares: (centre x, centre y).
SQUARES = [(6.56, 2.18), (3.63, 3.34)]

LEGENDS = {
    'B': RECIPIENT_LEGEND,
    '2': STATE_RETURN_LEGEND,
    'C': PAYER_LEGEND,
    '1': STATE_LEGEND,
}

# A year picture's regions in each form: the frame and the calendar-year box.
YEAR_FORM = (LEFT, 0.30, RIGHT, 3.49)
YEAR_BOX = (COL1 + 1.1, 1.02, COL2 - 0.1, 1.32)

COPIES = [
    dict(stem='NECA22', kind='year', year='22', slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
    dict(stem='99NECA22', kind='year', year='2022', slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
    dict(stem='99NECB22', kind='form', copies=['B', '2'], slots=2, offsets=[0, SECOND_COPY_OFFSET]),
    dict(stem='99NECC22', kind='form', copies=['C', 'C', 'C'], slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
    dict(stem='99NEC122', kind='form', copies=['1', '1', '1'], slots=3, offsets=[0, SLOT_PITCH, 2 * SLOT_PITCH]),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; on the three-up sheets slot 2
is 3.63 inches lower and slot 3 7.26 inches; on the recipient's sheet slot 2
(Copy 2) is 7.236 inches lower. <box> is corrected and void (above the form),
heading (the band over the right-hand boxes), payer, payer-tin,
recipient-tin, recipient, account, tin-not, omb (the calendar-year box),
box1 .. box7, title, legend and form (the frame). A year picture has only
form and year, both of class "area"."""


# How a three-up sheet sets its box captions and check squares.
CAPTIONS = dict(sizes=[(70, 4.6)], size=5.0, lift=0.012, side=0.11)


def draw_marks(dr, prefix, dy, copy, top, corrected, void_x):
    """The VOID and CORRECTED marks over the form, and the heading band; the
    CORRECTED square centred at `corrected` (x, y), where the mark prints."""
    band = top - 0.29 + dy
    cx, cy = corrected[0], corrected[1] + dy
    dr.rect(prefix + 'void', void_x - 0.12, band, cx - 0.12, top + dy, cls='area')
    if copy not in ('B', '2'):
        dr.square(void_x, cy, side=0.11)
        dr.text(void_x + 0.1, cy + 0.03, 'VOID', size=7, bold=True)
    dr.rect(prefix + 'corrected', cx - 0.12, band, COL1, top + dy, cls='area')
    dr.square(cx, cy, side=0.11)
    dr.text(cx + 0.1, cy + 0.03, 'CORRECTED' + (' (if checked)' if copy in ('B', '2') else ''),
            size=7, bold=True)
    dr.rect(prefix + 'heading', COL1, band, RIGHT, top + dy, cls='area')


def cut_lines(dr, copy, bottom, top):
    """The cut line between forms (a recipient's sheet has one, between its two
    copies; Copy A goes onto red stock and carries no line)."""
    offsets = copy['offsets']
    for a, b in zip(offsets, offsets[1:]):
        y = (bottom + a + 0.2 + top - 0.3 + b) / 2
        cut_line(dr, y)


def open_slot(dr, copy, slot):
    """Opens the group of the form in `slot`; returns which copy it is (None
    on a year picture), its offset below the top form and its box ids'
    prefix."""
    dr.add(f'<g id="s{slot}">')
    return copy['copies'][slot - 1] if 'copies' in copy else None, copy['offsets'][slot - 1], f's{slot}-'


def year_box(dr, x, top, omb, name, year_at):
    """The calendar-year box's texts, from its left edge `x` and the form's
    `top`: the OMB number, the form's name and revision, "For calendar year"
    and the year, centred at `year_at` (x, distance below the top)."""
    dr.text(x + CAP_DX, top + 0.1, omb, size=5.5)
    dr.text(x + CAP_DX, top + 0.3, 'Form ' + name, size=9, bold=True)
    dr.text(x + CAP_DX, top + 0.42, '(Rev. January 2022)', size=5.5)
    dr.text(x + CAP_DX, top + 0.62, 'For calendar year', size=5.5)
    dr.text(year_at[0], top + year_at[1], '2022', size=14, bold=True, anchor='middle')


def draw_year(dr, copy, slot):
    """A year picture's form: only the year digits in the calendar-year box."""
    _, dy, s = open_slot(dr, copy, slot)
    x0, y0, x1, y1 = YEAR_FORM
    dr.rect(s + 'form', x0, y0 + dy, x1, y1 + dy, cls='area')
    x0, y0, x1, y1 = YEAR_BOX
    dr.rect(s + 'year', x0, y0 + dy, x1, y1 + dy, cls='area')
    dr.text((x0 + x1) / 2, y1 + dy - 0.06, copy['year'], size=16, bold=True, anchor='middle')
    dr.add('</g>')


def draw_form(dr, copy, slot):
    if copy['kind'] == 'year':
        draw_year(dr, copy, slot)
        return
    which, dy, s = open_slot(dr, copy, slot)
    draw_marks(dr, s, dy, which, TOP, (3.27, 0.55), 2.45)
    draw_boxes(dr, s, BOXES, dy, squares=SQUARES, **CAPTIONS)
    year_box(dr, COL1, TOP + dy, 'OMB No. 1545-0116', '1099-NEC', (COL1 + 1.65, 0.66))
    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL2, TOP + dy, RIGHT, 1.25 + dy, ['Nonemployee', 'Compensation'], 0.3, 0.16, 10)
    legend(dr, s + 'legend', COL2, 1.25 + dy, RIGHT, 2.95 + dy, LEGENDS[which], THREE_UP_LEGEND)
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.12, '1099-NEC',
          [(2.3, 'Cat. No. 72590N'), (3.5, 'www.irs.gov/Form1099NEC')], form_pt=8)
    dr.add('</g>')


def title(copy):
    if copy['kind'] == 'year':
        return f'Form 1099 2022, Copy A year ({copy["year"]}) for the preprinted three-up red forms'
    names = ', '.join(dict.fromkeys(LEGENDS[c][0] for c in copy['copies']))
    return f'Form 1099-NEC 2022, {names}'


def after_slots(dr, copy):
    if copy['kind'] != 'year':
        cut_lines(dr, copy, BOTTOM, TOP)
