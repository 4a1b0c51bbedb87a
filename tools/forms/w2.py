"""The blank 2022 Form W-2 pictures the W-2 print routines print over.

One table of box edges per layout (Copy A; Copies D and 1; Copies 2, B and
C) drives every line, caption and box id. Copies A, D and 1 hold two forms to
a sheet (the lower one 5.5 inches below the upper one); Copies 2, B and C
hold one form in the upper half. Drawn by make_forms.py.
"""
from make_forms import (CAP_DX, CAP_DY, CAPTION_PT, HEAVY, LABEL_PT, SLOT_OFFSET, THIN, u, esc, pt,  # noqa: F401
                        FONT)


# Box edges in inches from the sheet's top-left corner, for the upper form.
#   top      top edge of the form (top row: box a and its neighbours)
#   rows     R0..R9: R0 top of boxes b, 1, 2; R1..R8 the row lines of the
#            right-hand boxes (1|2, 3|4, 5|6, 7|8, 9|10, 11|12a, 13|12b,
#            14|12c, 12d); R9 the bottom of boxes e/f, 14 and 12d
#   d_bottom the line between box d and box e (a row line index)
#   sep      the line between state lines A and B; bottom: end of the boxes
#   left/right/mid/split: outer edges, left column | box 1 column | box 2 column
#   code     right edge of the box 12 code cells
#   suff     left edge of box e's suffix column; last: where "Last name" starts
#   sub13    the edges between the three box 13 check columns
#   marks    centres of the box 13 check squares (x) and their y centre
#   cols     box 15 state | state id | 16 | 17 | 18 | 19 | 20 column edges
#   f_top    top of the address area of box f (the name line sits above it)
GEOMETRY = {
    'A': dict(top=0.62, rows=[0.99, 1.32, 1.66, 1.99, 2.31, 2.65, 2.99, 3.335, 3.65, 4.05], d_bottom=5,
              sep=4.52, bottom=4.81, left=0.45, right=8.15, mid=4.61, split=6.35, code=6.88,
              suff=4.25, last=2.518, sub13=(5.13, 5.63), marks=((4.885, 5.38, 5.885), 3.226),
              cols=[0.45, 0.92, 2.65, 3.90, 5.02, 6.18, 7.31, 8.15], f_top=2.91, void_x=1.92, void_y=0.786),
    'D1': dict(top=0.56, rows=[0.90, 1.25, 1.60, 1.93, 2.26, 2.58, 2.89, 3.265, 3.58, 3.98], d_bottom=5,
               sep=4.45, bottom=4.74, left=0.45, right=8.15, mid=4.56, split=6.30, code=6.80,
               suff=4.20, last=2.468, sub13=(5.08, 5.58), marks=((4.78, 5.28, 5.78), 3.156),
               cols=[0.45, 0.86, 2.60, 3.76, 4.90, 6.08, 7.20, 8.15], f_top=2.79, void_x=1.77, void_y=0.736),
    '2BC': dict(top=0.52, rows=[0.90, 1.25, 1.60, 1.93, 2.26, 2.58, 2.89, 3.265, 3.58, 3.98], d_bottom=6,
                sep=4.45, bottom=4.74, left=0.45, right=8.15, mid=4.56, split=6.30, code=6.80,
                suff=4.20, last=2.568, sub13=(5.08, 5.58), marks=((4.81, 5.31, 5.81), 3.156),
                cols=[0.45, 0.86, 2.60, 3.76, 4.90, 6.08, 7.20, 8.15], f_top=3.12),
}

# The copies: picture stem, layout, forms to a sheet, the boxes of the top row
# ('A': 22222, Void and a; 'D': Void and a; '1': a alone), the legend (bold
# part, rest) and the line under the title.
COPIES = [
    dict(stem='frmW2a22', layout='A', slots=2, top_row='A',
         legend=('Copy A\u2014For Social Security Administration.',
                 ' Send this entire page with Form W-3 to the Social Security Administration;'
                 ' photocopies are not acceptable.'),
         right_note='For Official Use Only', dept='Department of the Treasury\u2014Internal Revenue Service',
         header='Do Not Cut, Fold, or Staple Forms on This Page'),
    dict(stem='frmW2D22', layout='D1', slots=2, top_row='D',
         legend=('Copy D\u2014For Employer.', ''),
         dept='Department of the Treasury\u2014Internal Revenue Service'),
    dict(stem='frmW2122', layout='D1', slots=2, top_row='1',
         legend=('Copy 1\u2014For State, City, or Local Tax Department', ''),
         dept='Department of the Treasury\u2014Internal Revenue Service'),
    dict(stem='frmW2222', layout='2BC', slots=1, top_row='1',
         legend=('Copy 2\u2014To Be Filed With Employee\u2019s State, City, or Local Income Tax Return', ''),
         dept='Department of the Treasury\u2014Internal Revenue Service'),
    dict(stem='frmW2B22', layout='2BC', slots=1, top_row='1',
         legend=('Copy B\u2014To Be Filed With Employee\u2019s FEDERAL Tax Return.',
                 ' This information is being furnished to the Internal Revenue Service.'),
         dept='Department of the Treasury\u2014Internal Revenue Service'),
    dict(stem='frmW2C22', layout='2BC', slots=1, top_row='1',
         legend=('Copy C\u2014For EMPLOYEE\u2019S RECORDS',
                 ' (See Notice to Employee on the back of Copy B.)'),
         dept='Department of the Treasury\u2014Internal Revenue Service'),
]

# Caption of each box: (number, text). The number prints in bold.
CAPTIONS = {
    'a': ('a', 'Employee\u2019s social security number'),
    'b': ('b', 'Employer identification number (EIN)'),
    'c': ('c', 'Employer\u2019s name, address, and ZIP code'),
    'd': ('d', 'Control number'),
    'box1': ('1', 'Wages, tips, other compensation'),
    'box2': ('2', 'Federal income tax withheld'),
    'box3': ('3', 'Social security wages'),
    'box4': ('4', 'Social security tax withheld'),
    'box5': ('5', 'Medicare wages and tips'),
    'box6': ('6', 'Medicare tax withheld'),
    'box7': ('7', 'Social security tips'),
    'box8': ('8', 'Allocated tips'),
    'box9': ('9', ''),
    'box10': ('10', 'Dependent care benefits'),
    'box11': ('11', 'Nonqualified plans'),
    'box14': ('14', 'Other'),
}

def draw_form(dr, copy, slot):
    g = GEOMETRY[copy['layout']]
    dy = SLOT_OFFSET * (slot - 1)
    s = f's{slot}-'
    R = [r + dy for r in g['rows']]
    top, sep, bottom = g['top'] + dy, g['sep'] + dy, g['bottom'] + dy
    L, RT, mid, split = g['left'], g['right'], g['mid'], g['split']

    dr.add(f'<g id="s{slot}">')

    def box(name, x0, y0, x1, y1, caption=None):
        dr.rect(s + name, x0, y0, x1, y1)
        cap = caption if caption is not None else CAPTIONS.get(name)
        if cap and cap[0]:
            dr.caption(x0 + CAP_DX, y0 + CAP_DY, *cap)

    # Top row: box a and its neighbours.
    dr.rect(s + 'top', L, top, RT, R[0], cls='area')
    kind = copy['top_row']
    if kind == 'A':
        box('box22222', L, top, 1.30, R[0], caption=('', ''))
        dr.text((L + 1.30) / 2, (top + R[0]) / 2 + 0.07, '22222', size=15, bold=True, anchor='middle')
        a_left = 2.15
    elif kind == 'D':
        a_left = 2.10
    else:
        a_left = L
    if kind in ('A', 'D'):
        vx, vy = g['void_x'], g['void_y'] + dy
        box('void', L if kind == 'D' else 1.30, top, a_left, R[0], caption=('', ''))
        dr.text(vx - 0.12, vy + 0.035, 'Void', size=7, anchor='end')
        dr.square(vx, vy)
    box('a', a_left, top, mid, R[0])
    box('omb', mid, top, RT, R[0], caption=('', ''))
    note = copy.get('right_note')
    omb = f'<tspan font-weight="bold">{esc(note)} \u25B8 </tspan> ' if note else ''
    dr.add(f'<text x="{u(RT - 0.05)}" y="{u(R[0] - 0.03)}" font-family="{FONT}" font-size="{pt(7)}" '
           f'text-anchor="end">{omb}OMB No. 1545-0008</text>')

    # Left column.
    box('b', L, R[0], mid, R[1])
    box('c', L, R[1], mid, R[4])
    d_bottom = R[g['d_bottom']]
    box('d', L, R[4], mid, d_bottom)
    ef_bottom = R[9]
    dr.rect(s + 'e', L, d_bottom, mid, ef_bottom)
    cy = d_bottom + CAP_DY
    dr.caption(L + CAP_DX, cy, 'e', 'Employee\u2019s first name and initial')
    dr.text(g['last'], cy, 'Last name')
    suff = g['suff']
    name_row = d_bottom + 0.31
    dr.rect(s + 'e-suff', suff, d_bottom, mid, name_row, cls='area')
    dr.line(suff, d_bottom, suff, name_row)
    dr.text(suff + CAP_DX, cy, 'Suff.')
    dr.rect(s + 'f', L, g['f_top'] + dy, mid, ef_bottom - 0.11, cls='area')
    dr.caption(L + CAP_DX, ef_bottom - 0.035, 'f', 'Employee\u2019s address and ZIP code')

    # Right-hand boxes, two columns.
    pairs = [('box1', 'box2'), ('box3', 'box4'), ('box5', 'box6'), ('box7', 'box8'), ('box9', 'box10')]
    for i, (lname, rname) in enumerate(pairs):
        box(lname, mid, R[i], split, R[i + 1])
        box(rname, split, R[i], RT, R[i + 1])
    box('box11', mid, R[5], split, R[6])
    # Box 13: three check columns with their labels above the squares.
    dr.rect(s + 'box13', mid, R[6], split, R[7])
    dr.text(mid + CAP_DX, R[6] + CAP_DY, '13', bold=True)
    edges = [mid, g['sub13'][0], g['sub13'][1], split]
    labels = [('box13-stat', 'Statutory', 'employee'), ('box13-ret', 'Retirement', 'plan'),
              ('box13-sick', 'Third-party', 'sick pay')]
    (mx, my) = g['marks']
    for i, (name, l1, l2) in enumerate(labels):
        dr.rect(s + name, edges[i], R[6], edges[i + 1], R[7], cls='area')
        lx = mx[i] - 0.075
        dr.text(lx, R[6] + 0.072, l1, size=LABEL_PT)
        dr.text(lx, R[6] + 0.136, l2, size=LABEL_PT)
        dr.square(mx[i], my + dy)
    box('box14', mid, R[7], split, R[9])

    # Box 12a to 12d: a code cell and the amount.
    for i, letter in enumerate('abcd'):
        y0, y1 = R[5 + i], R[6 + i]
        dr.rect(s + f'box12{letter}', split, y0, RT, y1)
        dr.rect(s + f'box12{letter}-code', split, y0, g['code'], y1, cls='area')
        dr.rect(s + f'box12{letter}-amount', g['code'], y0, RT, y1, cls='area')
        dr.line(g['code'], y0 + 0.1, g['code'], y1)
        dr.text(split + CAP_DX, y0 + CAP_DY, f'12{letter}', bold=True)
        # "Code" reads upwards along the cell's left edge, clear of the code itself.
        cx, cy = split + 0.075, y1 - 0.04
        dr.add(f'<text x="0" y="0" transform="translate({u(cx)},{u(cy)}) rotate(-90)" font-family="{FONT}" '
               f'font-size="{pt(LABEL_PT)}">Code</text>')
        if i == 0:
            dr.text(g['code'] + 0.03, y0 + 0.062, 'See instructions for box 12', size=LABEL_PT)

    # State and local lines.
    c = g['cols']
    line_a = R[9]
    heads = [('15', 'State'), ('', 'Employer\u2019s state ID number'), ('16', 'State wages, tips, etc.'),
             ('17', 'State income tax'), ('18', 'Local wages, tips, etc.'), ('19', 'Local income tax'),
             ('20', 'Locality name')]
    names = ['box15-state', 'box15-id', 'box16', 'box17', 'box18', 'box19', 'box20']
    for row, (y0, y1) in (('a', (line_a, sep)), ('b', (sep, bottom))):
        dr.rect(s + f'box15-{row}', c[0], y0, c[2], y1, cls='area')
        for i, name in enumerate(names):
            dr.rect(s + f'{name}-{row}', c[i], y0, c[i + 1], y1, cls='area')
    for i in range(1, len(c) - 1):
        dr.line(c[i], line_a, c[i], bottom)
    for i, (num, words) in enumerate(heads):
        x = c[i] + CAP_DX
        if num:
            dr.caption(x, line_a + CAP_DY, num, words)
        else:
            dr.text(x, line_a + CAP_DY, words)
    dr.line(L, sep, RT, sep, dash='40,30')

    # Outer frame and the heavy rules of the form.
    dr.rect(s + 'form', L, top, RT, bottom, width=HEAVY)
    dr.line(L, R[0], RT, R[0], width=HEAVY)
    dr.line(L, line_a, RT, line_a, width=HEAVY)

    # Title row under the boxes.
    t = bottom
    dr.rect(s + 'title', L, t, RT, t + 0.42, cls='area')
    dr.text(L, t + 0.22, 'Form', size=7)
    dr.text(L + 0.27, t + 0.24, 'W-2', size=20, bold=True)
    dr.text(L + 0.86, t + 0.22, 'Wage and Tax Statement', size=11, bold=True)
    dr.text(3.95, t + 0.25, '2022', size=24, bold=True, anchor='middle',
            extra=f' fill="#fff" stroke="#000" stroke-width="{THIN}"')
    dr.text(RT, t + 0.13, copy['dept'], size=7, anchor='end')
    dr.text(RT, t + 0.235, 'For Privacy Act and Paperwork Reduction Act Notice, see the separate instructions.',
            size=5.5, anchor='end')
    bold, rest = copy['legend']
    size = 7.5 if len(bold + rest) < 110 else 6.5
    dr.add(f'<text x="{u(L)}" y="{u(t + 0.37)}" font-family="{FONT}" font-size="{pt(size)}">'
           f'<tspan font-weight="bold">{esc(bold)}</tspan>{esc(rest)}</text>')
    dr.text(RT, t + 0.37, 'Cat. No. 10134D', size=6, anchor='end')
    dr.add('</g>')


ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is a, b, c, d, e (the name and address box), e-suff (its
suffix column), f (the address lines of box e/f), box1 .. box11, box12a ..
box12d with -code and -amount cells, box13 with box13-stat, box13-ret and
box13-sick, box14, box15-a / box15-b (state and state ID of line A / B),
box15-state-a, box15-id-a, box16-a .. box20-a and the same with -b, top (the
top row), void and box22222 where the copy has them, omb, form (the frame)
and title. Rectangles of class "box" are drawn; class "area" marks a region
inside a drawn box."""


def title(copy):
    return f'Form W-2 2022, {copy["legend"][0]}'


def before_slots(dr, copy):
    if copy.get('header'):
        dr.text(4.25, GEOMETRY[copy['layout']]['top'] - 0.12, copy['header'], size=8, bold=True, anchor='middle')


def after_slots(dr, copy):
    # The cut line between the two forms of a sheet without the Copy A top row.
    if copy['slots'] == 2 and copy['top_row'] != 'A':
        y = 5.5 + (GEOMETRY[copy['layout']]['top'] - 0.2) / 2 + 0.05
        dr.line(0.3, y, 8.2, y, dash='60,50')
