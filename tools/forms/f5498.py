"""The blank 2022 Form 5498 pictures the 5498 copies print over.

Copy B prints one form to a sheet, Copy C and Copy 1 two (the lower one 5.5
inches below the upper one), over these pictures. Copy A prints onto the red
form, whose box 7 row starts a little lower; its drawing is not printed by
any routine but holds its boxes so that Copy A's positions can be checked
against them. Drawn by make_forms.py.
"""
from make_forms import CAP_DX
from f1099common import (
    IRS_LEGEND, PAYER_NOTICE, STATE_LEGEND, TWO_UP_LEGEND, draw_boxes, form_title, frame, legend, legend_title,
    marks, two_up_cut, two_up_slot)

TOP, BOTTOM = 0.88, 5.15
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.35, 6.9
BOX13C = 5.95
# The edge between boxes 5 and 6 and the box 7 row, by layout.
BOX7_TOP = {'A': 2.59, 'BC1': 2.57}


def boxes(layout):
    """Box edges in inches for the upper form: (id, left, top, right, bottom,
    number, caption words)."""
    b7 = BOX7_TOP[layout]
    return [
        ('payer', LEFT, TOP, COL1, 2.25, '', 'TRUSTEE\u2019S or ISSUER\u2019S name, address, ZIP code and '
         'telephone no.'),
        ('payer-tin', LEFT, 2.25, 2.3, 2.62, '', 'TRUSTEE\u2019S or ISSUER\u2019S TIN'),
        ('recipient-tin', 2.3, 2.25, COL1, 2.62, '', 'PARTICIPANT\u2019S TIN'),
        ('recipient-name', LEFT, 2.62, COL1, 3.20, '', 'PARTICIPANT\u2019S name'),
        ('street', LEFT, 3.20, COL1, 3.66, '', 'Street address (including apt. no.)'),
        ('city', LEFT, 3.66, COL1, 4.70, '', 'City or town, state or province, country, and ZIP or foreign postal '
         'code'),
        ('account', LEFT, 4.70, COL1, BOTTOM, '', 'Account number (see instructions)'),
        ('box1', COL1, TOP, COL2, 1.30, '1', 'IRA contributions'),
        ('box2', COL1, 1.30, COL2, 1.72, '2', 'Rollover contributions'),
        ('box3', COL1, 1.72, COL2, 2.20, '3', 'Roth IRA conversion amount'),
        ('box4', COL2, 1.72, COL3, 2.20, '4', 'Recharacterized contributions'),
        ('box5', COL1, 2.20, COL2, b7, '5', 'FMV of account'),
        ('box6', COL2, 2.20, COL3, b7, '6', 'Life insurance cost included in box 1'),
        ('box7', COL1, b7, COL3, 2.86, '7', ''),
        ('box8', COL1, 2.86, COL2, 3.18, '8', 'SEP contributions'),
        ('box9', COL2, 2.86, COL3, 3.18, '9', 'SIMPLE contributions'),
        ('box10', COL1, 3.18, COL2, 3.50, '10', 'Roth IRA contributions'),
        ('box11', COL2, 3.18, COL3, 3.50, '11', 'If checked, required minimum distribution for 2023'),
        ('box12a', COL1, 3.50, COL2, 3.82, '12a', 'RMD date'),
        ('box12b', COL2, 3.50, COL3, 3.82, '12b', 'RMD amount'),
        ('box13a', COL1, 3.82, COL2, 4.30, '13a', 'Postponed/late contrib.'),
        ('box13b', COL2, 3.82, BOX13C, 4.30, '13b', 'Year'),
        ('box13c', BOX13C, 3.82, COL3, 4.30, '13c', 'Code'),
        ('box14a', COL1, 4.30, COL2, 4.78, '14a', 'Repayments'),
        ('box14b', COL2, 4.30, COL3, 4.78, '14b', 'Code'),
        ('box15a', COL1, 4.78, COL2, BOTTOM, '15a', 'FMV of certain specified assets'),
        ('box15b', COL2, 4.78, COL3, BOTTOM, '15b', 'Code(s)'),
    ]


# Box 7's account types: (label, check square's centre x).
ACCOUNT_TYPES = [('IRA', 4.39), ('SEP', 5.06), ('SIMPLE', 5.78), ('Roth IRA', 6.57)]

LEGENDS = {
    'A': IRS_LEGEND,
    'B': ('Copy B', 'For Participant',
          'This information is being furnished to the IRS.'),
    'C': ('Copy C', 'For Trustee or Issuer', PAYER_NOTICE),
    '1': STATE_LEGEND,
}

COPIES = [
    dict(stem='5498a22', slots=2, copy='A', layout='A', legend=LEGENDS['A']),
    dict(stem='5498b22', slots=1, copy='B', layout='BC1', legend=LEGENDS['B']),
    dict(stem='5498c22', slots=2, copy='C', layout='BC1', legend=LEGENDS['C']),
    dict(stem='5498122', slots=2, copy='1', layout='BC1', legend=LEGENDS['1']),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the upper form, slot 2 the lower form of a
two-up sheet. <box> is void and corrected (the marks above the form), heading
(the band above box 1 and the year), payer, payer-tin, recipient-tin,
recipient-name, street, city, account, box1 .. box11, box12a, box12b, box13a,
box13b, box13c, box14a, box14b, box15a, box15b, omb, title, legend and form
(the frame). Rectangles of class "box" are drawn; class "area" marks a
region."""


def draw_form(dr, copy, slot):
    dy, s = two_up_slot(dr, slot)

    # Above the form: the VOID and CORRECTED marks, the band over box 1.
    band_top = 0.34 + dy
    marks(dr, s, band_top, TOP + dy, COL1, RIGHT, (3.26, 0.17, 3.38), void=(2.58, 2.46),
          recipient=copy['copy'] == 'B', code=(LEFT, '2828') if copy['copy'] == 'A' else None)

    table = boxes(copy['layout'])
    # Long captions a size smaller, so that each stays on the lines above its values.
    draw_boxes(dr, s, table, dy, [(28, 4.5)])
    b7 = BOX7_TOP[copy['layout']] + dy
    for label, cx in ACCOUNT_TYPES:
        dr.square(cx, b7 + 0.15, side=0.12)
        dr.text(cx + 0.08, b7 + 0.19, label, size=5)
    dr.text(COL1 + CAP_DX, 1.27 + dy, '(other than boxes 2\u20134, 8\u201310, 13a, 14a)', size=4)
    dr.square(6.59, 3.18 + dy + 0.16, side=0.12)

    # OMB number, form name and year.
    dr.rect(s + 'omb', COL2, TOP + dy, COL3, 1.72 + dy)
    dr.text(COL2 + CAP_DX, TOP + dy + 0.1, 'OMB No. 1545-0747', size=6)
    dr.text(COL2 + 0.7, TOP + dy + 0.42, '2022', size=16, bold=True, anchor='middle')
    dr.text(COL2 + CAP_DX, TOP + dy + 0.64, 'Form 5498', size=8, bold=True)

    # Title and copy legend in the right-hand column.
    form_title(dr, s + 'title', COL3, TOP + dy, RIGHT, 2.20 + dy, ['IRA', 'Contribution', 'Information'], 0.4, 0.17,
               10)
    legend(dr, s + 'legend', COL3, 2.20 + dy, RIGHT, BOTTOM + dy, copy['legend'], TWO_UP_LEGEND)

    # The frame and the line under the form.
    frame(dr, s, LEFT, TOP + dy, RIGHT, BOTTOM + dy, 0.1, '5498', [(3.9, 'www.irs.gov/Form5498')], revision=' (2022)')
    dr.add('</g>')


def title(copy):
    return legend_title('5498', copy)


def after_slots(dr, copy):
    two_up_cut(dr, copy, BOTTOM, 0.34, red=True)
