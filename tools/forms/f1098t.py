"""The blank 2022 Form 1098-T pictures the 1098-T copies print over.

Copy C and Copy 1 three forms to a sheet, the student's Copy B one record to
a sheet in the top and the bottom third; Copy A goes onto the red form
without a picture. The forms are drawn by the three-up routine of
f1099patr.py from this module's table. Drawn by make_forms.py.
"""
from f1099common import STATE_LEGEND, sheet
from f1099patr import RECIPIENT_TWICE, THREE_UP, hooks

# Box edges in inches from the sheet's top-left corner, for the top form:
# (id, left, top, right, bottom, number, caption words).
TOP, BOTTOM = 0.66, 3.48
LEFT, RIGHT = 0.5, 8.0
COL1, COL2, COL3 = 4.1, 5.5, 6.9
TIN_ROW, STUDENT, ACCOUNT = 1.66, 1.97, 3.2
BOXES = [
    ('filer', LEFT, TOP, COL1, TIN_ROW, '', 'FILER\u2019S name, street address, city or town, state or province, '
     'country, ZIP or foreign postal code, and telephone number'),
    ('filer-tin', LEFT, TIN_ROW, 2.3, STUDENT, '', 'FILER\u2019S employer identification no.'),
    ('student-tin', 2.3, TIN_ROW, COL1, STUDENT, '', 'STUDENT\u2019S TIN'),
    ('student', LEFT, STUDENT, COL1, ACCOUNT, '', 'STUDENT\u2019S name, street address (including apt. no.), '
     'city or town, state or province, country, and ZIP or foreign postal code'),
    ('account', LEFT, ACCOUNT, 3.3, BOTTOM, '', 'Service Provider/Acct. No. (see instr.)'),
    ('box8', 3.3, ACCOUNT, COL1, BOTTOM, '8', 'Half-time student'),
    ('box1', COL1, TOP, COL2, 1.2, '1', 'Payments received for qualified tuition and related expenses'),
    ('box2', COL1, 1.2, COL2, 2.1, '2', ''),
    ('box3', COL2, 1.55, COL3, 2.1, '3', 'Reporting method changed'),
    ('box4', COL1, 2.1, COL2, 2.75, '4', 'Adjustments made for a prior year'),
    ('box5', COL2, 2.1, COL3, 2.75, '5', 'Scholarships or grants'),
    ('box6', COL1, 2.75, COL2, ACCOUNT, '6', 'Adjustments to scholarships or grants for a prior year'),
    ('box7', COL2, 2.75, COL3, ACCOUNT, '7', 'Box 1 includes amounts for an academic period beginning '
     'January - March 2023'),
    ('box9', COL1, ACCOUNT, COL2, BOTTOM, '9', 'Graduate student'),
    ('box10', COL2, ACCOUNT, COL3, BOTTOM, '10', 'Ins. contract reimb./refund'),
]
# Check squares: (box, centre x, centre y).
SQUARES = [('box3', 6.57, 1.84), ('box7', 6.57, 3.01), ('box8', 3.81, 3.36), ('box9', 5.19, 3.36)]

FORM = dict(
    name='1098-T', omb='OMB No. 1545-1574', omb_box=(COL2, TOP, COL3, 1.55),
    title=['Tuition', 'Statement'],
    boxes=BOXES, squares=SQUARES, catalogue='Cat. No. 25087J', site='www.irs.gov/Form1098T',
    geometry=dict(top=TOP, bottom=BOTTOM, left=LEFT, right=RIGHT, col1=COL1, col3=COL3,
                  legend_top=1.55))

STUDENT_TEXT = ('This is important tax information and is being furnished to the IRS. This form must be used to '
                'complete Form 8863 to claim education credits. Give it to the tax preparer or use it to prepare '
                'the tax return.')
FILER_TEXT = ('For Privacy Act and Paperwork Reduction Act Notice, see the 2022 General Instructions for Certain '
              'Information Returns.')

COPIES = [
    sheet('1098TB22', RECIPIENT_TWICE, ('Copy B', 'For Student', STUDENT_TEXT)),
    sheet('1098TC22', THREE_UP, ('Copy C', 'For Filer', FILER_TEXT)),
    sheet('1098T122', THREE_UP, STATE_LEGEND),
]

ID_SCHEME = """Box ids: s<slot>-<box>, slot 1 the top form; on Copy C and Copy 1 slots 2
and 3 the middle and bottom forms of the three-up sheet, on Copy B slot 2 the
second student copy in the bottom third. <box> is corrected (the mark above
the form), heading (the band above the money boxes), filer, filer-tin,
student-tin, student (name, street and city lines), account, box1 .. box10,
omb, title, legend and form (the frame). Rectangles of class "box" are drawn;
class "area" marks a region."""


draw_form, after_slots, title = hooks(FORM)
