"""The blank 2022 Form 1099-G pictures the 1099-G copies print over.

Form 1099-G prints three forms to a sheet (slots 3.63 inches apart): Copy C
for the payer and Copy 1 for the state. The recipient's Copy B takes a sheet
alone, the record drawn at the top and again in the bottom place, so its
picture holds those two forms. Copy A prints onto the red form over the
year picture of the family. Drawn by make_forms.py with the three-up drawing
of f1099c.
"""
import sys

from f1099common import PAYER_LEGEND, RECIPIENT_LEGEND, STATE_LEGEND, sheet
from f1099c import LEFT, RIGHT, SLOTS_RECIPIENT, SLOTS_THREE, hooks

TOP, BOTTOM = 0.70, 3.485
COL = 4.05                # the left column's right edge
MID = 5.5                 # the money columns
COL3 = 6.95               # the title and legend column
NAME = '1099-G'
OMB_NO = 'OMB No. 1545-0120'
FOOTER = ('Cat. No. 14438M', 'www.irs.gov/Form1099G')
# (id, left, top, right, bottom, number, caption words), upper form.
BOXES = [
    ('payer', LEFT, TOP, COL, 1.65, '', 'PAYER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone no.'),
    ('payer-tin', LEFT, 1.65, 2.3, 2.025, '', 'PAYER\u2019S TIN'),
    ('recipient-tin', 2.3, 1.65, COL, 2.025, '', 'RECIPIENT\u2019S TIN'),
    ('recipient', LEFT, 2.025, COL, 3.195, '', 'RECIPIENT\u2019S name, street address (including apt. no.), '
     'city or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, 3.195, COL, BOTTOM, '', 'Account number (see instructions)'),
    ('box1', COL, TOP, MID, 1.25, '1', 'Unemployment compensation'),
    ('box2', COL, 1.25, MID, 1.70, '2', 'State or local income tax refunds, credits, or offsets'),
    ('box3', COL, 1.70, MID, 2.04, '3', 'Box 2 amount is for tax year'),
    ('box4', MID, 1.70, COL3, 2.04, '4', 'Federal income tax withheld'),
    ('box5', COL, 2.04, MID, 2.40, '5', 'RTAA payments'),
    ('box6', MID, 2.04, COL3, 2.40, '6', 'Taxable grants'),
    ('box7', COL, 2.40, MID, 2.725, '7', 'Agriculture payments'),
    ('box8', MID, 2.40, COL3, 2.725, '8', 'If checked, box 2 is trade or business income'),
    ('box9', COL, 2.725, COL3, 3.05, '9', 'Market gain'),
    ('box10a', COL, 3.05, 4.58, BOTTOM, '10a', 'State'),
    ('box10b', 4.58, 3.05, 5.85, BOTTOM, '10b', 'State identification no.'),
    ('box11', 5.85, 3.05, RIGHT, BOTTOM, '11', 'State income tax withheld'),
]
SQUARES = [(6.54, 2.56)]
OMB = (MID, TOP, COL3, 1.70)
TITLE = (COL3, TOP, RIGHT, 1.30, ['Certain', 'Government', 'Payments'])
LEGEND = (COL3, 1.30, RIGHT, 3.05)

COPIES = [
    sheet('1099GB22', SLOTS_RECIPIENT, RECIPIENT_LEGEND, copy='B'),
    sheet('1099GC22', SLOTS_THREE, PAYER_LEGEND, copy='C'),
    sheet('1099G122', SLOTS_THREE, STATE_LEGEND, copy='1'),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; slots 2 and 3 the middle and
bottom forms of a three-up sheet (3.63 and 7.26 inches lower); on Copy B
slot 2 is the bottom form (7.26 inches lower). <box> is void and corrected
(the marks above the form), heading (the band above boxes 1 to 11), payer,
payer-tin, recipient-tin, recipient (the recipient's name, street and
city), account, box1 .. box9, box10a, box10b, box11, omb, title, legend and
form (the frame). Rectangles of class "box" are drawn; class "area" marks a
region."""


draw_form, after_slots, title = hooks(sys.modules[__name__])
