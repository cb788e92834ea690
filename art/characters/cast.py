"""Every body the game draws: the three playable bodies and the builds the NPC roles share.
Lengths in metres; `head` is the head radius, the same on every body so any hair fits."""
from accessories import HEAD

CHILD = dict(leg=0.62, ankle=0.07, spine=0.36, neck=0.05, head=HEAD, shoulders=0.13,
             upperArm=0.22, lowerArm=0.2, hand=0.09, hipWidth=0.085, foot=0.14, girth=1.0)
ADULT = dict(leg=0.84, ankle=0.08, spine=0.5, neck=0.07, head=HEAD, shoulders=0.17,
             upperArm=0.29, lowerArm=0.26, hand=0.1, hipWidth=0.1, foot=0.17, girth=1.25)


def build(base, **changes):
    b = dict(base)
    b.update(changes)
    return b


# name: (build, colours of skin, top, bottom, shoes)
BODIES = {
    "Student0": (build(CHILD), ((0.95, 0.78, 0.65), (0.9, 0.3, 0.35), (0.2, 0.25, 0.45), (0.9, 0.9, 0.92))),
    "Student1": (build(CHILD, girth=1.08, shoulders=0.14), ((0.62, 0.42, 0.3), (0.2, 0.5, 0.8), (0.25, 0.25, 0.3), (0.2, 0.2, 0.22))),
    "Student2": (build(CHILD, leg=0.66, girth=0.95, shorts=True), ((0.85, 0.65, 0.5), (0.95, 0.8, 0.3), (0.3, 0.45, 0.3), (0.8, 0.3, 0.3))),
    "Classmate": (build(CHILD, leg=0.58, girth=1.15), ((0.45, 0.3, 0.22), (0.3, 0.7, 0.5), (0.35, 0.3, 0.5), (0.15, 0.15, 0.18))),
    "Adult": (build(ADULT), ((0.9, 0.72, 0.6), (0.55, 0.6, 0.7), (0.25, 0.25, 0.28), (0.3, 0.2, 0.15))),
    "AdultBroad": (build(ADULT, girth=1.45, shoulders=0.19, leg=0.8), ((0.55, 0.38, 0.27), (0.7, 0.25, 0.2), (0.2, 0.2, 0.3), (0.1, 0.1, 0.1))),
    "AdultTall": (build(ADULT, leg=0.92, girth=1.12, spine=0.53), ((0.98, 0.85, 0.75), (0.35, 0.5, 0.35), (0.5, 0.45, 0.4), (0.4, 0.25, 0.2))),
}
