"""Little tunes on real instruments. They stand in for a voice, so they need no translation."""

from band import phrase
from synth import flutter, mix, snap, sparkle, thump, whoosh

from . import effect


def cymbal(seconds=0.9):
    return snap(6500, seconds)


# Each call of praise is longer and higher than the last, and adds an instrument.
@effect("Scene/praise_0")
def good():
    return mix(phrase("marimba", "g4+c5 c5+e5", 0.11), 0.4 * phrase("glockenspiel", "g5 c6", 0.11))


@effect("Scene/praise_1")
def great():
    line = "c5 e5 g5 -"
    return mix(phrase("xylophone", line, 0.09), 0.7 * phrase("clarinet", line, 0.09))


@effect("Scene/praise_2")
def splendid():
    return mix(
        phrase("trumpet", "g4 c5 e5 e5+a5 - - -", 0.08),
        0.5 * phrase("glockenspiel", "g5 c6 e6 a6", 0.08),
        (0.24, 0.4 * thump(110)),
    )


@effect("Scene/praise_3")
def legendary():
    return mix(
        phrase("trumpet", "c5 e5 g5 . a5 e5+g5+c6 - - - - -", 0.08),
        0.6 * phrase("brass", "c4+g4 - - . f4+a4 c3+g3+e4 - - - - -", 0.08),
        0.6 * phrase("timpani", "g2 . . . . c3 - -", 0.08),
        (0.4, 0.25 * cymbal()),
        (0.45, 0.2 * sparkle(0.6)),
    )


@effect("Scene/reshuffle")
def reshuffle():
    tumble = phrase("xylophone", "a5 e5 g5 d5 e5 c5 d5 g5 c6", 0.06)
    return mix(tumble, 0.4 * flutter(whoosh((1200, 3500), 0.55), (18, 34), 0.95))


@effect("Named/GameWon")
def won():
    return mix(
        phrase("trumpet", "g4 c5 e5 g5 - e5 f5 - a5 e5+g5+c6 - - - - - -", 0.115),
        0.7 * phrase("horn", ". . . c4+e4 - - c4+f4 - - c4+e4+g4 - - - - - -", 0.115),
        0.6 * phrase("timpani", ". . . c3 . . f2 . g2 c3 - -", 0.115),
        0.3 * phrase("glockenspiel", "g5 c6 e6 g6 . e6 f6 . a6 c7 - -", 0.115),
        (1.03, 0.25 * cymbal(1.2)),
    )


@effect("Named/GameLose")
def lost():
    return mix(
        phrase("clarinet", "e5 - c5 b4 - g#4 a4 - - - - .", 0.17),
        0.8 * phrase("bassoon", "a3 - - e3 - - a2 - - - - .", 0.17),
        0.6 * phrase("pizzicato", "c4+e4 . . b3+d4 . . a3+c4 . . . . a2", 0.17),
    )


@effect("FX/Fanfare-02b")
def announcement():
    call = phrase("trumpet", "g4+c5 . g4+c5 c5+e5 - - - -", 0.075)
    horns = phrase("horn", "e4 . e4 c4+g4 - - - -", 0.075)
    return mix(call, 0.6 * horns, (0.22, 0.15 * cymbal(0.6)))


@effect("Scene/level_up")
def level_up():
    return mix(
        phrase("harp", "c4 e4 g4 c5 d5 f5 a5 b5 c6 - - -", 0.06),
        (0.48, 0.8 * phrase("brass", "c4+g4+c5+e5", 0.65)),
        (0.48, 0.25 * sparkle(0.7, 14)),
    )


@effect("FX/Revive")
def revive():
    return mix(
        phrase("harp", "c4 d4 e4 g4 a4 c5 d5 e5 g5 a5 c6 - -", 0.055),
        0.5 * phrase("strings", "c4+g4+e5", 1.0),
        (0.6, 0.6 * phrase("celesta", "e6+g6+c7", 0.5)),
    )
