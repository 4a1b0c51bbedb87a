"""The blank 2022 Form W-3 (the black-and-white version for the SSA) that
the W-3 print routines print over.

One table of box edges (GEOMETRY) drives every line, caption and box id.
Drawn by make_forms.py.
"""
from w2 import CAPTIONS as W2_CAPTIONS
from make_forms import CAP_DX, CAP_DY, HEAVY, LABEL_PT, THIN, u, esc, pt, FONT  # noqa: F401

# Box edges in inches from the sheet's top-left corner.
#   top       top of the form (the row of 33333, box a and the OMB number)
#   b         top and bottom of box b; b_rows the two rows of its checks
#   left/right/mid/split: outer edges, left column | right columns | box 1 | box 2
#   cd        the line between boxes c and d
#   rows      R0..R11: R0 the top of boxes c, 1 and 2; R1..R10 the row lines
#             down to the contact rows; R11 the bottom of the boxes
#   g, h      tops of boxes g and h (the left column's rows beside 7 to 14)
#   c1617     the line between boxes 16 | 17 (and 18 | 19 at split)
#   contact   the line between the contact person | telephone (and fax | e-mail)
#   payer     the check cells of the kind of payer: (left, right) per column,
#             payer_marks where the mark of each column prints
#   employer  the same for the kind of employer; sick the third-party sick pay cell
#   sign      top of the declaration, top and bottom of the signature row,
#             the edges signature | title | date
GEOMETRY = dict(
    top=0.68, b=(1.00, 1.72), b_rows=(1.04, 1.36, 1.68), left=0.45, right=8.05, mid=4.05, split=6.30,
    cd=2.25, rows=[1.72, 2.07, 2.40, 2.72, 3.04, 3.39, 3.72, 4.05, 4.40, 4.72, 5.05, 5.36],
    g=2.72, h=3.55, c1617=2.25, contact=3.85,
    payer=[(1.60, 2.10), (2.10, 2.60), (2.60, 3.10), (3.10, 3.60)], payer_marks=[1.71, 2.19, 2.69, 3.19],
    employer=[(5.00, 5.70), (5.70, 6.50), (6.50, 7.20)], employer_marks=[5.09, 5.79, 6.59],
    sick=(7.20, 8.05), sick_mark=7.50,
    sign=(5.40, 5.55, 5.90), sign_cols=(4.15, 6.60),
)

COPIES = [dict(stem='frmw3122', slots=1)]

# Boxes 1 to 11 are captioned as on Form W-2.
W2_MONEY_BOXES = [f'box{n}' for n in range(1, 12)]

CAPTIONS = {
    'a': ('a', 'Control number'),
    'c': ('c', 'Total number of Forms W-2'),
    'd': ('d', 'Establishment number'),
    'e': ('e', 'Employer identification number (EIN)'),
    'f': ('f', 'Employer\u2019s name'),
    'g': ('g', 'Employer\u2019s address and ZIP code'),
    'h': ('h', 'Other EIN used this year'),
    **{k: W2_CAPTIONS[k] for k in W2_MONEY_BOXES},
    'box12a': ('12a', 'Deferred compensation'),
    'box12b': ('12b', ''),
    'box13': ('13', 'For third-party sick pay use only'),
    'box14': ('14', 'Income tax withheld by payer of third-party sick pay'),
    'box15': ('15', 'State'),
    'box16': ('16', 'State wages, tips, etc.'),
    'box17': ('17', 'State income tax'),
    'box18': ('18', 'Local wages, tips, etc.'),
    'box19': ('19', 'Local income tax'),
    'contact': ('', 'Employer\u2019s contact person'),
    'phone': ('', 'Employer\u2019s telephone number'),
    'fax': ('', 'Employer\u2019s fax number'),
    'email': ('', 'Employer\u2019s email address'),
}

# The check cells of box b: id, label lines, cell (column index, row index).
PAYER_CHECKS = [('b-941', ['941'], 0, 0), ('b-military', ['Military'], 1, 0), ('b-943', ['943'], 2, 0),
                ('b-944', ['944'], 3, 0), ('b-ct1', ['CT-1'], 0, 1), ('b-hshld', ['Hshld.', 'emp.'], 1, 1),
                ('b-medicare', ['Medicare', 'govt. emp.'], 2, 1)]
EMPLOYER_CHECKS = [('b-none', ['None apply'], 0, 0), ('b-501c', ['501c non-govt.'], 1, 0),
                   ('b-stlocal-non501c', ['State/local', 'non-501c'], 0, 1),
                   ('b-stlocal-501c', ['State/local 501c'], 1, 1), ('b-fedgovt', ['Federal govt.'], 2, 1)]

SMALL = 5.0
# Captions sit in the top 0.05 inch of their boxes, above the printed values.
CAP_PT = 5.5
CAP_BASE = 0.055



def draw_form(dr, copy, slot):
    g = GEOMETRY
    s = f's{slot}-'
    L, RT, mid, split = g['left'], g['right'], g['mid'], g['split']
    R = g['rows']

    def box(name, x0, y0, x1, y1, caption=None, cls='box'):
        dr.rect(s + name, x0, y0, x1, y1, cls=cls)
        cap = caption if caption is not None else CAPTIONS.get(name)
        if cap and (cap[0] or cap[1]):
            dr.small_caption(x0 + CAP_DX, y0 + CAP_BASE, *cap, CAP_PT)

    dr.add(f'<g id="s{slot}">')
    top = g['top']
    b0, b1 = g['b']
    # Top row: 33333, box a, the OMB number.
    box('33333', L, top, 1.55, b0, caption=('', ''))
    dr.text((L + 1.55) / 2, (top + b0) / 2 + 0.07, '33333', size=15, bold=True, anchor='middle')
    box('a', 1.55, top, mid, b0)
    box('omb', mid, top, RT, b0, caption=('', ''))
    dr.add(f'<text x="{u(RT - 0.05)}" y="{u(b0 - 0.1)}" font-family="{FONT}" font-size="{pt(7)}" '
           f'text-anchor="end"><tspan font-weight="bold">For Official Use Only \u25B8 </tspan> '
           f'OMB No. 1545-0008</text>')

    # Box b: kind of payer, kind of employer, third-party sick pay.
    box('b', L, b0, RT, b1, caption=('', ''))
    rows = g['b_rows']
    dr.caption(L + CAP_DX, rows[0] + 0.1, 'b', '')
    dr.text(L + 0.15, rows[0] + 0.1, 'Kind', size=7, bold=True)
    dr.text(L + 0.15, rows[0] + 0.22, 'of', size=7, bold=True)
    dr.text(L + 0.15, rows[0] + 0.34, 'Payer', size=7, bold=True)
    dr.text(L + 0.15, rows[0] + 0.46, '(Check one)', size=SMALL)
    dr.text(3.70, rows[0] + 0.1, 'Kind', size=7, bold=True)
    dr.text(3.70, rows[0] + 0.22, 'of', size=7, bold=True)
    dr.text(3.70, rows[0] + 0.34, 'Employer', size=7, bold=True)
    dr.text(3.70, rows[0] + 0.46, '(Check one)', size=SMALL)

    def check(ident, labels, cell, mark, row):
        (x0, x1), y0, y1 = cell, rows[row], rows[row + 1]
        dr.rect(s + ident, x0, y0, x1, y1, cls='area')
        for i, l in enumerate(labels):
            dr.text(x0 + 0.02, y0 + 0.05 + 0.06 * i, l, size=4.5)
        # The square around the mark, a character of 12-point type.
        dr.square(mark + 0.05, y0 + 0.19, side=0.14)

    for ident, labels, col, row in PAYER_CHECKS:
        check(ident, labels, g['payer'][col], g['payer_marks'][col], row)
    for ident, labels, col, row in EMPLOYER_CHECKS:
        check(ident, labels, g['employer'][col], g['employer_marks'][col], row)
    check('b-sick', ['Third-party sick pay', '(Check if applicable)'], g['sick'], g['sick_mark'], 1)

    # Left column: c | d, e, f, g, h, 15; right columns: 1 to 14.
    box('c', L, R[0], g['cd'], R[1])
    box('d', g['cd'], R[0], mid, R[1])
    box('e', L, R[1], mid, R[2])
    box('f', L, R[2], mid, g['g'])
    box('g', L, g['g'], mid, g['h'])
    box('h', L, g['h'], mid, R[7])
    box('box15', L, R[7], mid, R[8])
    dr.line(1.10, R[7] + 0.1, 1.10, R[8])
    dr.small_caption(1.10 + CAP_DX, R[7] + CAP_BASE, '', 'Employer\u2019s state ID number', CAP_PT)
    pairs = [('box1', 'box2'), ('box3', 'box4'), ('box5', 'box6'), ('box7', 'box8'), ('box9', 'box10'),
             ('box11', 'box12a'), ('box13', 'box12b')]
    for i, (ln, rn) in enumerate(pairs):
        box(ln, mid, R[i], split, R[i + 1])
        box(rn, split, R[i], RT, R[i + 1])
    box('box14', mid, R[7], RT, R[8])

    # Boxes 16 to 19, the contact rows.
    box('box16', L, R[8], g['c1617'], R[9])
    box('box17', g['c1617'], R[8], mid, R[9])
    box('box18', mid, R[8], split, R[9])
    box('box19', split, R[8], RT, R[9])
    box('contact', L, R[9], g['contact'], R[10])
    box('phone', g['contact'], R[9], RT, R[10])
    box('fax', L, R[10], g['contact'], R[11])
    box('email', g['contact'], R[10], RT, R[11])

    # The frame and the heavy rules.
    dr.rect(s + 'form', L, top, RT, R[11], width=HEAVY)
    for y in (b0, b1, R[8], R[9]):
        dr.line(L, y, RT, y, width=HEAVY)

    # The declaration and the signature row.
    d0, y0, y1 = g['sign']
    dr.text(L, d0 + 0.08, 'Under penalties of perjury, I declare that I have examined this return and accompanying '
            'documents and, to the best of my knowledge and belief, they are true, correct, and complete.', size=6)
    t0, t1 = g['sign_cols']
    box('signature', L, y0, t0, y1, caption=('', ''), cls='area')
    box('signer-title', t0, y0, t1, y1, caption=('', ''), cls='area')
    box('date', t1, y0, RT, y1, caption=('', ''), cls='area')
    dr.text(L, y1 - 0.06, 'Signature \u25B8', size=8, bold=True)
    dr.text(t0 - 0.55, y1 - 0.06, 'Title \u25B8', size=8, bold=True)
    dr.text(t1 + 0.02, y1 - 0.06, 'Date \u25B8', size=8, bold=True)
    for x0, x1 in ((1.15, t0 - 0.6), (t0, t1 - 0.05), (t1 + 0.5, RT)):
        dr.line(x0, y1, x1, y1)

    # Title row and the sending note.
    t = y1 + 0.1
    dr.rect(s + 'title', L, t, RT, t + 0.45, cls='area')
    dr.text(L, t + 0.25, 'Form', size=7)
    dr.text(L + 0.27, t + 0.28, 'W-3', size=22, bold=True)
    dr.text(L + 0.95, t + 0.25, 'Transmittal of Wage and Tax Statements', size=12, bold=True)
    dr.text(5.35, t + 0.29, '2022', size=24, bold=True, anchor='middle',
            extra=f' fill="#fff" stroke="#000" stroke-width="{THIN}"')
    dr.text(RT, t + 0.15, 'Department of the Treasury', size=7, anchor='end')
    dr.text(RT, t + 0.27, 'Internal Revenue Service', size=7, anchor='end')
    note = t + 0.62
    dr.add(f'<text x="{u(L)}" y="{u(note)}" font-family="{FONT}" font-size="{pt(7.5)}">'
           f'<tspan font-weight="bold">Send this entire page with the entire Copy A page of Form(s) W-2 to the '
           f'Social Security Administration (SSA).</tspan> Photocopies are not acceptable.</text>')
    dr.text(L, note + 0.14, 'Do not send Form W-3 if you filed electronically with the SSA. Do not send any '
            'payment (cash, checks, money orders, etc.) with Forms W-2 and W-3.', size=7.5)
    dr.add('</g>')


ID_SCHEME = """Box ids: s1-<box>. <box> is 33333, a, omb, b (the kind of payer and kind
of employer) with its check cells b-941, b-military, b-943, b-944, b-ct1,
b-hshld, b-medicare, b-none, b-501c, b-stlocal-non501c, b-stlocal-501c,
b-fedgovt and b-sick, c, d, e, f, g, h, box1 .. box11, box12a, box12b,
box13, box14, box15 .. box19, contact, phone, fax, email, signature,
signer-title, date, form (the frame) and title. Rectangles of class "box" are
drawn; class "area" marks a region inside a drawn box."""


def title(copy):
    return 'Form W-3 2022, Transmittal of Wage and Tax Statements'


def before_slots(dr, copy):
    dr.text(4.25, GEOMETRY['top'] - 0.12, 'DO NOT STAPLE', size=9, bold=True, anchor='middle')
