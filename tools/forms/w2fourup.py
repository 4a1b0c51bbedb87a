"""The condensed 2022 Form W-2: Copies B, C and 2 four to a sheet.

One table of box edges (GEOMETRY) for the upper left form; the other three
forms of the sheet are the same boxes moved right and down by the quarter's
offset (SLOTS). Each form carries its copy legend above its boxes. Drawn by
make_forms.py.
"""
from w2 import CAPTIONS as W2_CAPTIONS
from make_forms import CAP_DX, CAP_DY, HEAVY, LABEL_PT, THIN, u, esc, pt, FONT  # noqa: F401

# The quarter offsets of the sheet (right, down), slot 1 first.
SLOTS = [(0.0, 0.0), (4.025, 0.0), (0.0, 5.4), (4.025, 5.4)]

# Box edges of the upper left form, in inches from the sheet's top-left corner.
#   head      the legend strip above the boxes (top, bottom)
#   top       top edge of the boxes; bottom: their bottom edge; foot: end of the form
#   left/right the form's outer edges
#   col_ab    right edge of boxes a and b; col_12 the line between boxes 1 | 2
#   ab        the line between boxes a and b
#   rows      R0..R3: the row lines of boxes 1/2, 3/4, 5/6 (R0 = top, R3 = top of c)
#   c_bottom, d_bottom, e_bottom: bottom edges of boxes c, d and e/f
#   f_top     top of the address lines of box e/f
#   r789, r1011 bottom edges of the rows 7/8/9 and 10/11; c78, c89 their column lines
#   b11       the right edge of box 11 and the left edge of box 12
#   code      right edge of the box 12 code cells
#   r12       bottom edges of boxes 12a to 12d
#   b13       right edge of box 13; r13 the lines between its three checks
#   state_top, local_top: the state lines and the local lines
#   cols15    state | state id | 16 | 17 column edges; cols18: 18 | 19 | 20
GEOMETRY = dict(
    head=(0.28, 0.64), top=0.65, bottom=5.20, foot=5.35, left=0.25, right=4.20,
    col_ab=1.35, col_12=2.65, ab=1.10, rows=[0.65, 0.945, 1.195, 1.445],
    c_bottom=2.18, d_bottom=2.45, e_bottom=3.18, f_top=2.62,
    r789=3.43, r1011=3.67, c78=1.475, c89=2.775, b11=3.05, code=3.35,
    r12=[3.70, 3.97, 4.22, 4.445], b13=1.25, r13=[3.92, 4.17],
    state_top=4.40, state_rule=4.43, local_top=4.78,
    cols15=[0.25, 0.58, 1.65, 2.775, 4.20], cols18=[0.25, 1.55, 2.775, 4.20],
)

LEGENDS = [
    ('Copy B\u2014To Be Filed With Employee\u2019s FEDERAL Tax Return.', ''),
    ('Copy C\u2014For EMPLOYEE\u2019S RECORDS', ' (See Notice to Employee on the back of Copy B.)'),
    ('Copy 2\u2014To Be Filed With Employee\u2019s State, City, or Local Income Tax Return', ''),
    ('Copy 2\u2014To Be Filed With Employee\u2019s State, City, or Local Income Tax Return', ''),
]

COPIES = [dict(stem='W2_4up22', slots=4)]

CAPTIONS = {
    'a': ('a', 'Employee\u2019s SSA number'),
    'b': ('b', 'Employer ID number (EIN)'),
    'c': ('c', 'Employer\u2019s name, address, and ZIP code'),
    'd': ('d', 'Control number'),
    'e': ('e', 'Employee\u2019s name'),
    'box1': ('1', 'Wages, tips, other comp.'),
    **{f'box{n}': W2_CAPTIONS[f'box{n}'] for n in range(2, 12)},
    'box13': ('13', ''),
    'box14': ('14', 'Other'),
}

SMALL = 4.5
# Captions sit in the top 0.05 inch of their boxes, above the printed values.
CAP_BASE = 0.048



def draw_form(dr, copy, slot):
    g = GEOMETRY
    dx, dy = SLOTS[slot - 1]
    s = f's{slot}-'

    def X(x):
        return x + dx

    def Y(y):
        return y + dy

    def box(name, x0, y0, x1, y1, caption=None, cls='box', width=THIN):
        dr.rect(s + name, X(x0), Y(y0), X(x1), Y(y1), cls=cls, width=width)
        cap = caption if caption is not None else CAPTIONS.get(name)
        if cap and cap[0]:
            dr.small_caption(X(x0) + CAP_DX, Y(y0) + CAP_BASE, *cap, SMALL)

    def line(x0, y0, x1, y1, width=THIN, dash=None):
        dr.line(X(x0), Y(y0), X(x1), Y(y1), width=width, dash=dash)

    def text(x, y, t, **kw):
        dr.text(X(x), Y(y), t, **kw)

    L, RT = g['left'], g['right']
    dr.add(f'<g id="s{slot}">')

    # The legend strip: the form's name, the year, the OMB number and the copy.
    h0, h1 = g['head']
    dr.rect(s + 'title', X(L), Y(h0), X(RT), Y(h1), cls='area')
    text(L, h0 + 0.15, 'Form', size=6)
    text(L + 0.22, h0 + 0.16, 'W-2', size=13, bold=True)
    text(L + 0.62, h0 + 0.15, 'Wage and Tax Statement', size=8, bold=True)
    text(2.55, h0 + 0.17, '2022', size=14, bold=True, extra=f' fill="#fff" stroke="#000" stroke-width="{THIN}"')
    text(RT, h0 + 0.13, 'OMB No. 1545-0008', size=5.5, anchor='end')
    bold, rest = LEGENDS[slot - 1]
    dr.add(f'<text x="{u(X(L))}" y="{u(Y(h1 - 0.05))}" font-family="{FONT}" font-size="{pt(5.5)}">'
           f'<tspan font-weight="bold">{esc(bold)}</tspan>{esc(rest)}</text>')

    # Boxes a and b, and boxes 1 to 6 in two columns beside them.
    top, R = g['top'], g['rows']
    box('a', L, top, g['col_ab'], g['ab'])
    box('b', L, g['ab'], g['col_ab'], R[3])
    for i, (ln, rn) in enumerate([('box1', 'box2'), ('box3', 'box4'), ('box5', 'box6')]):
        box(ln, g['col_ab'], R[i], g['col_12'], R[i + 1])
        box(rn, g['col_12'], R[i], RT, R[i + 1])
    box('c', L, R[3], RT, g['c_bottom'])
    box('d', L, g['c_bottom'], RT, g['d_bottom'])
    # Box e/f: the name above, the address lines and their caption below.
    eb = g['e_bottom']
    box('e', L, g['d_bottom'], RT, eb)
    box('f', L, g['f_top'], RT, eb - 0.11, caption=('', ''), cls='area')
    dr.small_caption(X(L) + CAP_DX, Y(eb) - 0.025, 'f', 'Employee\u2019s address and ZIP code', SMALL)

    # Rows 7/8/9 and 10/11 with box 12a.
    r789, r1011, b11 = g['r789'], g['r1011'], g['b11']
    box('box7', L, eb, g['c78'], r789)
    box('box8', g['c78'], eb, g['c89'], r789)
    box('box9', g['c89'], eb, RT, r789)
    box('box10', L, r789, g['c78'], r1011)
    box('box11', g['c78'], r789, b11, r1011)

    # Box 12a to 12d: a code cell and the amount, down the right-hand side.
    tops = [r789] + g['r12'][:-1]
    for i, letter in enumerate('abcd'):
        y0, y1 = tops[i], g['r12'][i]
        last = i == 3
        dr.rect(s + f'box12{letter}', X(b11), Y(y0), X(RT), Y(y1), cls='area' if last else 'box')
        dr.rect(s + f'box12{letter}-code', X(b11), Y(y0), X(g['code']), Y(y1), cls='area')
        dr.rect(s + f'box12{letter}-amount', X(g['code']), Y(y0), X(RT), Y(y1), cls='area')
        line(g['code'], y0 + 0.05, g['code'], min(y1, g['state_rule']))
        text(b11 + 0.02, y0 + CAP_BASE, f'12{letter}', size=SMALL, bold=True)
        if i == 0:
            text(g['code'] + 0.03, y0 + CAP_BASE, 'See instructions for box 12', size=SMALL)
    line(b11, tops[3], b11, g['state_rule'])
    line(b11, tops[3], RT, tops[3])

    # Box 13: three checks, one below the other; box 14 beside it.
    b13, r13 = g['b13'], g['r13']
    box13_bottom = g['state_rule']
    dr.rect(s + 'box13', X(L), Y(r1011), X(b13), Y(box13_bottom), cls='area')
    line(b13, r1011, b13, box13_bottom)
    text(L + CAP_DX, r1011 + CAP_BASE, '13', size=SMALL, bold=True)
    checks = [('box13-stat', 'Statutory', 'employee'), ('box13-ret', 'Retirement', 'plan'),
              ('box13-sick', 'Third-party', 'sick pay')]
    edges = [r1011, r13[0], r13[1], box13_bottom - 0.01]
    for i, (name, l1, l2) in enumerate(checks):
        y0, y1 = edges[i], edges[i + 1]
        dr.rect(s + name, X(L), Y(y0), X(b13), Y(y1), cls='area')
        text(L + 0.12, y0 + 0.12, l1, size=SMALL)
        text(L + 0.12, y0 + 0.19, l2, size=SMALL)
        dr.square(X(0.878), Y(y0 + 0.13), side=0.13)
    dr.rect(s + 'box14', X(b13), Y(r1011), X(b11), Y(box13_bottom), cls='area')
    dr.small_caption(X(b13) + CAP_DX, Y(r1011) + CAP_BASE, '14', 'Other', SMALL)

    # State lines (15 to 17) with their captions below them, local lines
    # (18 to 20) with theirs above.
    st, lt, bottom = g['state_top'], g['local_top'], g['bottom']
    c15, c18 = g['cols15'], g['cols18']
    dr.rect(s + 'box15', X(c15[0]), Y(st), X(c15[2]), Y(lt), cls='area')
    for name, i in (('box15-state', 0), ('box15-id', 1), ('box16', 2), ('box17', 3)):
        dr.rect(s + name, X(c15[i]), Y(st), X(c15[i + 1]), Y(lt), cls='area')
    for x in c15[1:-1]:
        line(x, g['state_rule'], x, lt)
    cy = lt - 0.025
    text(c15[0] + CAP_DX, cy, '15 State', size=SMALL, bold=True)
    text(c15[1] + CAP_DX, cy, 'Employer\u2019s state ID no.', size=SMALL)
    text(c15[2] + CAP_DX, cy, '16 State wages, tips, etc.', size=SMALL)
    text(c15[3] + CAP_DX, cy, '17 State income tax', size=SMALL)
    line(L, lt, RT, lt)
    for name, i in (('box18', 0), ('box19', 1), ('box20', 2)):
        dr.rect(s + name, X(c18[i]), Y(lt), X(c18[i + 1]), Y(bottom), cls='area')
    for x in c18[1:-1]:
        line(x, lt, x, bottom)
    cy = lt + 0.06
    text(c18[0] + CAP_DX, cy, '18 Local wages, tips, etc.', size=SMALL)
    text(c18[1] + CAP_DX, cy, '19 Local income tax', size=SMALL)
    text(c18[2] + CAP_DX, cy, '20 Locality name', size=SMALL)

    # The frame and its heavy rules.
    dr.rect(s + 'form', X(L), Y(top), X(RT), Y(bottom), width=HEAVY)
    line(L, g['state_rule'], RT, g['state_rule'], width=HEAVY)
    line(L, g['c_bottom'], RT, g['c_bottom'])
    text(L, g['foot'] - 0.04, 'Dept. of the Treasury\u2014Internal Revenue Service', size=5)
    text(RT, g['foot'] - 0.04, 'Safe, accurate, FAST! Use e-file', size=5, anchor='end')
    dr.add('</g>')


ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper left form, 2 the upper right, 3 the
lower left, 4 the lower right. <box> is a, b, c, d, e (the name and address
box), f (its address lines), box1 .. box11, box12a .. box12d with -code and
-amount cells, box13 with box13-stat, box13-ret and box13-sick, box14, box15
(state and state ID of both lines) with box15-state and box15-id, box16 ..
box20, form (the frame) and title (the legend strip). Rectangles of class
"box" are drawn; class "area" marks a region inside a drawn box."""


def title(copy):
    return 'Form W-2 2022, Copies B, C and 2, four to a sheet'


def after_slots(dr, copy):
    # The cut lines between the four forms.
    x = (GEOMETRY['right'] + GEOMETRY['left'] + 4.025) / 2
    dr.line(x, 0.3, x, 10.7, dash='60,50')
    y = (GEOMETRY['foot'] + GEOMETRY['head'][0] + 5.4) / 2
    dr.line(0.3, y, 8.2, y, dash='60,50')
