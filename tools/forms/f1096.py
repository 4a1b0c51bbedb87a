"""The blank 2022 Form 1096 picture: the page the Form 1096 routines fill.

Form 1096 prints onto the preprinted red form, so no routine prints this
picture; it holds the form's boxes so that the routines' positions can be
checked against them and a printed page can be looked at over it. Drawn by
make_forms.py.
"""
from make_forms import CAP_DX, CAP_DY, HEAVY, THIN, esc, pt, u, FONT  # noqa: F401

LEFT, RIGHT = 0.45, 8.0
# (id, left, top, right, bottom, number, caption words)
BOXES = [
    ('official', 5.0, 0.30, RIGHT, 0.75, '', 'For Official Use Only'),
    ('filer', LEFT, 1.28, 4.6, 2.64, '', 'FILER\u2019S name, Street address (including room or suite number), '
     'City or town, state or province, country, and ZIP or foreign postal code'),
    ('contact', LEFT, 2.64, 3.35, 2.96, '', 'Name of person to contact'),
    ('phone', 3.35, 2.64, 4.6, 2.96, '', 'Telephone number'),
    ('email', LEFT, 2.96, 3.35, 3.30, '', 'Email address'),
    ('fax', 3.35, 2.96, 4.6, 3.30, '', 'Fax number'),
    ('box1', LEFT, 3.30, 2.05, 3.72, '1', 'Employer identification number'),
    ('box2', 2.05, 3.30, 3.7, 3.72, '2', 'Social security number'),
    ('box3', 3.7, 3.30, 4.6, 3.72, '3', 'Total number of forms'),
    ('box4', 4.6, 3.30, 6.0, 3.72, '4', 'Federal income tax withheld'),
    ('box5', 6.0, 3.30, 7.45, 3.72, '5', 'Total amount reported'),
    ('final', 7.45, 3.30, RIGHT, 3.86, '', 'Final return'),
    ('signature', LEFT, 5.90, 4.9, 6.30, '', 'Signature'),
    ('title', 4.9, 5.90, 6.95, 6.30, '', 'Title'),
    ('date', 6.95, 5.90, RIGHT, 6.30, '', 'Date'),
]
# The form types' boxes, two lines of 15; each a name over a check square.
# The boxes stand where the Form 1096 routines place their type marks.
TYPE_LINES = [
    (4.08, ['W-2G', '1097-BTC', '1098', '1098-C', '1098-E', '1098-F', '1098-Q', '1098-T', '1099-A', '1099-B',
            '1099-C', '1099-CAP', '1099-DIV', '1099-G', '1099-INT']),
    (4.72, ['1099-K', '1099-MISC', '1099-NEC', '1099-OID', '1099-PATR', '1099-Q', '1099-QA', '1099-R', '1099-S',
            '1099-SA', '1099-SB', '3921', '3922', '5498', '5498-SA']),
]
TYPE_W, TYPE_H = 0.435, 0.46
TYPE_COUNT = 15

COPIES = [dict(stem='frm109622', slots=1)]

ID_SCHEME = """Box ids: s1-<box>. <box> is official, filer, contact, phone, email, fax,
box1 .. box5, final, the form-type boxes type-<form> (type-1099-misc ...),
types (their area), signature, title and date."""


def title(copy):
    return 'Form 1096 2022, Annual Summary and Transmittal of U.S. Information Returns'


def draw_form(dr, copy, slot):
    s = 's1-'
    dr.add('<g id="s1">')
    dr.add(f'<text x="{u(LEFT)}" y="{u(0.55)}" font-family="{FONT}" font-size="{pt(7)}">Form '
           f'<tspan font-weight="bold" font-size="{pt(20)}">1096</tspan></text>')
    dr.text(LEFT, 0.72, 'Department of the Treasury', size=6)
    dr.text(LEFT, 0.82, 'Internal Revenue Service', size=6)
    dr.text(3.0, 0.55, 'Annual Summary and Transmittal of', size=10, bold=True, anchor='middle')
    dr.text(3.0, 0.72, 'U.S. Information Returns', size=10, bold=True, anchor='middle')
    dr.text(4.9, 0.38, 'OMB No. 1545-0108', size=6, anchor='end')
    dr.text(4.9, 0.78, '2022', size=16, bold=True, anchor='end')
    for ident, x0, y0, x1, y1, number, words in BOXES:
        dr.rect(s + ident, x0, y0, x1, y1, width=HEAVY if ident == 'official' else THIN)
        if number:
            dr.add(f'<text x="{u(x0 + CAP_DX)}" y="{u(y0 + CAP_DY)}" font-family="{FONT}" font-size="{pt(5)}">'
                   f'<tspan font-weight="bold">{esc(number)}</tspan> {esc(words)}</text>')
        else:
            dr.text(x0 + CAP_DX, y0 + CAP_DY, words, size=5.5 if len(words) < 60 else 5)
    dr.text(RIGHT, 3.86 + 0.1, 'Enter an \u201cX\u201d if this is your final return', size=5, anchor='end')
    dr.text(LEFT, 4.03, 'Enter an \u201cX\u201d in only one box below to indicate the type of form being filed.',
            size=6.5, bold=True)
    dr.rect(s + 'types', LEFT, TYPE_LINES[0][0], LEFT + TYPE_COUNT * TYPE_W, TYPE_LINES[1][0] + TYPE_H, cls='area')
    for top, names in TYPE_LINES:
        for i, name in enumerate(names):
            x0 = LEFT + i * TYPE_W
            dr.rect(s + 'type-' + name.lower(), x0, top, x0 + TYPE_W, top + TYPE_H)
            dr.text(x0 + TYPE_W / 2, top + CAP_DY, name, size=5, bold=True, anchor='middle')
            dr.square(x0 + 0.22, top + 0.2, side=0.12)
    dr.text(LEFT, 5.55, 'Return this entire page to the Internal Revenue Service. Photocopies are not acceptable.',
            size=8, bold=True)
    dr.text(LEFT, 5.80, 'Under penalties of perjury, I declare that I have examined this return and accompanying '
            'documents and, to the best of my knowledge and belief, they are true, correct, and complete.', size=5.5)
    dr.text(LEFT, 6.45, 'For more information and the Privacy Act and Paperwork Reduction Act Notice, see the 2022 '
            'General Instructions for Certain Information Returns.', size=6)
    dr.text(RIGHT, 6.62, 'Cat. No. 14400O', size=6, anchor='end')
    dr.add(f'<text x="{u(RIGHT)}" y="{u(6.8)}" font-family="{FONT}" font-size="{pt(7)}" text-anchor="end">Form '
           f'<tspan font-weight="bold">1096</tspan> (2022)</text>')
    dr.add('</g>')
