"""The drawing pieces the 1099 family's form drawings share: a table of boxes
with their wrapped captions and check squares, the VOID and CORRECTED marks
over a form, the title lines, the copy legend and the notices most legends
share, the frame and the line under a form, the cut line between forms and
the copies of a sheet. Each form's module gives its own positions and texts.
"""
from make_forms import CAP_DX, CAP_DY, FONT, HEAVY, SLOT_OFFSET, esc, pt, u


def wrap(text, width, size):
    """Splits text into lines that fit `width` inches at `size` points."""
    per_line = max(8, int((width - 0.06) / (size / 72.0 * 0.5)))
    lines, line = [], ''
    for word in text.split():
        if line and len(line) + 1 + len(word) > per_line:
            lines.append(line)
            line = word
        else:
            line = f'{line} {word}' if line else word
    if line:
        lines.append(line)
    return lines


def caption(dr, x0, y0, x1, number, words, size=5.5, lift=0.0):
    """A box caption at the box's top (`lift` inches higher than the usual
    baseline), its number bold, wrapped to the box."""
    lines = wrap((number + ' ' if number else '') + words, x1 - x0, size)
    for i, line in enumerate(lines):
        y = (y0 + CAP_DY - lift if lift else y0 + CAP_DY) + i * size / 72.0 * 1.05
        if i == 0 and number:
            rest = line[len(number):]
            dr.add(f'<text x="{u(x0 + CAP_DX)}" y="{u(y)}" font-family="{FONT}" font-size="{pt(size)}">'
                   f'<tspan font-weight="bold">{esc(number)}</tspan>{esc(rest)}</text>')
        else:
            dr.text(x0 + CAP_DX, y, line, size=size)


def draw_boxes(dr, s, table, dy, sizes=(), size=5.5, lift=0.0, squares=(), side=0.12):
    """The boxes of `table` (id, left, top, right, bottom, number, caption
    words) `dy` lower, each with its caption: in `size` points, or in the
    size of the first (length, size) step of `sizes` whose length the words
    exceed (or in `sizes(x0, x1, number, words)` where the form gives a
    rule of its own), `lift` higher than usual. Then the check squares,
    each row ending in its centre (x, y)."""
    for ident, x0, y0, x1, y1, number, words in table:
        dr.rect(s + ident, x0, y0 + dy, x1, y1 + dy)
        if callable(sizes):
            points = sizes(x0, x1, number, words)
        else:
            points = next((smaller for length, smaller in sizes if len(words) > length), size)
        caption(dr, x0, y0 + dy, x1, number, words, size=points, lift=lift)
    for *_, cx, cy in squares:
        dr.square(cx, cy + dy, side=side)


def marks(dr, s, band_top, top, split, right, corrected, void=None, recipient=False, heading_top=None,
          heading_first=False, void_area='before', void_square_first=False, word_dy=0.2, code=None):
    """The marks above a form, between `band_top` and the form's `top`: the
    VOID area (marked before or after its mark by `void_area`, or not at all
    with None; its square and word at `void` = (word x, square x), the square
    first with `void_square_first`, unless the form has none or is a
    recipient's copy), the CORRECTED area up to `split` with its square and
    word at `corrected` = (square x, square's distance below the band, word
    x), the words' baselines `word_dy` below the band, and the heading band
    from `split` to `right` (from `heading_top` when it starts higher; drawn
    before the CORRECTED mark with `heading_first`). A red Copy A form gives
    its form code as `code` = (x, digits), set at the left first."""
    if code:
        dr.text(code[0], band_top + 0.24, code[1], size=11, bold=True)
    if void_area == 'before':
        dr.rect(s + 'void', 2.3, band_top, 3.1, top, cls='area')
    if void and not recipient:
        word_x, square_x = void
        if void_square_first:
            dr.square(square_x, band_top + 0.17)
        dr.text(word_x, band_top + word_dy, 'VOID', size=7, bold=True)
        if not void_square_first:
            dr.square(square_x, band_top + 0.17)
    if void_area == 'after':
        dr.rect(s + 'void', 2.3, band_top, 3.1, top, cls='area')
    dr.rect(s + 'corrected', 3.1, band_top, split, top, cls='area')

    def heading():
        dr.rect(s + 'heading', split, band_top if heading_top is None else heading_top, right, top, cls='area')

    if heading_first:
        heading()
    square_x, square_dy, word_x = corrected
    dr.square(square_x, band_top + square_dy)
    dr.text(word_x, band_top + word_dy, 'CORRECTED' + (' (if checked)' if recipient else ''), size=7, bold=True)
    if not heading_first:
        heading()


# The copy legends' texts most forms share.
RECIPIENT_NOTICE = ('This is important tax information and is being furnished to the IRS. If you are required to '
                    'file a return, a negligence penalty or other sanction may be imposed on you if this income is '
                    'taxable and the IRS determines that it has not been reported.')
PAYER_NOTICE = ('For Privacy Act and Paperwork Reduction Act Notice, see the current General Instructions for '
                'Certain Information Returns.')
FILE_NOTICE = 'File with Form 1096. ' + PAYER_NOTICE
IRS_LEGEND = ('Copy A', 'For Internal Revenue Service Center', FILE_NOTICE)
RECIPIENT_LEGEND = ('Copy B', 'For Recipient', RECIPIENT_NOTICE)
PAYER_LEGEND = ('Copy C', 'For Payer', PAYER_NOTICE)
STATE_LEGEND = ('Copy 1', 'For State Tax Department', '')
STATE_RETURN_LEGEND = ('Copy 2', 'To be filed with recipient\u2019s state income tax return, when required.', '')


def sheet(stem, dys, legend=None, **more):
    """A copy whose sheet holds a form at each of the offsets `dys` (inches
    below the top form), with its legend and any more settings."""
    return dict(stem=stem, dys=dys, slots=len(dys), legend=legend, **more)


# How a copy legend is set: its head's baseline below the legend's top; its
# sub-heading's size, first baseline and line step, and the width it wraps to
# (a share of the legend's width, or None: one line); the body's first
# baseline (below the sub-heading's lines when it wraps), size, line step and
# indent.
TWO_UP_LEGEND = dict(head_dy=0.22, sub_size=6.5, sub_dy=0.36, sub_step=0.1, sub_share=0.8, body_dy=0.45,
                     text_size=5, text_step=0.075, text_dx=0.06)
THREE_UP_LEGEND = dict(head_dy=0.2, sub_size=6, sub_dy=0.33, sub_step=0.09, sub_share=0.95, body_dy=0.42,
                       text_size=4.6, text_step=0.07, text_dx=0.05)


def form_title(dr, ident, x0, y0, x1, y1, lines, first, step, size, dx=0.08):
    """The form's title area x0..x1, y0..y1 and its lines in bold `size`
    points, `dx` right of the area's left edge, the first baseline `first`
    below its top and each next one `step` lower."""
    dr.rect(ident, x0, y0, x1, y1, cls='area')
    for i, line in enumerate(lines):
        dr.text(x0 + dx, y0 + first + i * step, line, size=size, bold=True)


def legend(dr, ident, x0, y0, x1, y1, texts, style, sub_width=None, whole=False, **changes):
    """The copy legend area (head, sub-heading, body text) in x0..x1 from y0;
    `sub_width` the sub-heading's width where it is not the style's share of
    the legend's, `changes` any other setting of the style. With `whole` the
    body is set only where all its lines fit above y1."""
    st = dict(style, **changes)
    dr.rect(ident, x0, y0, x1, y1, cls='area')
    head, sub, text = texts
    dr.text(x1 - 0.05, y0 + st['head_dy'], head, size=11, bold=True, anchor='end')
    if st['sub_share'] is None:
        dr.text(x1 - 0.05, y0 + st['sub_dy'], sub, size=st['sub_size'], bold=True, anchor='end')
        body = y0 + st['body_dy']
    else:
        subs = wrap(sub, (x1 - x0) * st['sub_share'] if sub_width is None else sub_width, st['sub_size'])
        for i, line in enumerate(subs):
            dr.text(x1 - 0.05, y0 + st['sub_dy'] + i * st['sub_step'], line, size=st['sub_size'], bold=True,
                    anchor='end')
        body = y0 + st['body_dy'] + len(subs) * st['sub_step']
    lines = wrap(text, x1 - x0 - 0.05, st['text_size'])
    if whole and body + len(lines) * st['text_step'] >= y1:
        return
    for i, line in enumerate(lines):
        dr.text(x0 + st['text_dx'], body + i * st['text_step'], line, size=st['text_size'])


def legend_title(form, copy):
    """A copy's picture title from its legend: "Form 1099-MISC 2022, Copy B For Recipient"."""
    return f'Form {form} 2022, {copy["legend"][0]} {copy["legend"][1]}'


def footer(dr, left, right, base, form, texts, form_pt=9, revision=' (Rev. 1-2022)'):
    """The line under a form at baseline `base`: the form's name (bold, in
    `form_pt` points) and revision, `texts` as (x, text), and the department."""
    dr.add(f'<text x="{u(left)}" y="{u(base)}" font-family="{FONT}" font-size="{pt(6)}">Form '
           f'<tspan font-weight="bold" font-size="{pt(form_pt)}">{esc(form)}</tspan>{revision}</text>')
    for x, text in texts:
        dr.text(x, base, text, size=6)
    dr.text(right, base, 'Department of the Treasury - Internal Revenue Service', size=6, anchor='end')


def frame(dr, s, left, top, right, bottom, gap, form, texts, **options):
    """The form's frame and, `gap` below it, the line under the form (see
    footer() for `form`, `texts` and the `options`)."""
    dr.rect(s + 'form', left, top, right, bottom, width=HEAVY)
    footer(dr, left, right, bottom + gap, form, texts, **options)


def cut_line(dr, y):
    """The dashed line to cut forms apart along."""
    dr.line(0.3, y, 8.2, y, dash='60,50')


def two_up_slot(dr, slot):
    """Opens the group of the form in `slot` of a two-up sheet; returns its
    offset below the upper form and its box ids' prefix."""
    dr.add(f'<g id="s{slot}">')
    return SLOT_OFFSET * (slot - 1), f's{slot}-'


def two_up_cut(dr, copy, bottom, band, gap=0.2, red=False):
    """Between the two forms of a two-up sheet, halfway from `gap` below the
    upper form's `bottom` to the lower form's marks band (`band` below its
    slot's top): the cut line, or on the red Copy A sheet of a form that
    says so (`red`) the notice not to cut it apart. One-form sheets have
    neither."""
    if copy['slots'] != 2:
        return
    y = (bottom + gap + SLOT_OFFSET + band) / 2
    if red and copy['copy'] == 'A':
        dr.text(4.25, y + 0.03, 'Do Not Cut or Separate Forms on This Page', size=8, bold=True, anchor='middle')
    else:
        cut_line(dr, y)
