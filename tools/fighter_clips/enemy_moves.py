"""The ways in which an enemy gloats, reels and leaves the stage."""

from common_moves import (CROUCH, EVEN, FLAT, KNOCKED, LANDED, SQUASH, STRETCH, TUCKED, fall_flat,
                          sit_down)
from posing import STAND, Clip

REELING = {**STAND, "face": "dizzy", "hip": (-12, -16), "lean": -9, "nod": -10, "arm": -62,
           "blade": 12, "off": -92, "off_reach": 78}


def vanish(clip, at):
    """The fallen go with a pop, before the hero runs over them."""
    return (clip.to(at, "Linear").to(at + 0.08, "OutQuad", wide=1.12, tall=1.12)
            .to(at + 0.2, "InQuad", wide=0, tall=0, y=30).send("Vanish"))


def deaths():
    """Two for a plain blow, then two for an ultimate."""
    bowled = (Clip(KNOCKED, **SQUASH)
              .to(0.28, "OutQuad", {**TUCKED, **EVEN}, x=-30, y=210, spin=250)
              .to(0.54, "InQuad", FLAT, x=-20, spin=448, **SQUASH).send("Thud")
              .to(0.66, "OutQuad", y=-40, **EVEN).to(0.78, "InQuad", y=FLAT["y"]))
    launched = (Clip(KNOCKED, wide=0.8, tall=1.1).to(0.08, "Linear", x=-16)
                .to(0.5, "OutQuad", TUCKED, x=-120, y=300, spin=500, wide=0.7, tall=0.7)
                .to(0.9, "Linear", x=-170, y=400, spin=900, wide=0, tall=0).send("Vanish"))
    return [vanish(fall_flat().seeing_stars(0.5, 1.3, 1), 1.0),
            vanish(sit_down().seeing_stars(0.42, 1.3, 1), 1.0), vanish(bowled, 1.05), launched]


def gloat():
    laugh = dict(face="happy", lean=-12, nod=-14, arm=24, reach=86, blade=80, off=-60, off_reach=52)
    return (Clip(STAND, loop=True, **laugh)
            .to(0.13, "OutQuad", hip=(0, -14), lean=-6, nod=-4, arm=12, wide=1.05, tall=0.96)
            .to(0.28, "InOutQuad", STAND, **laugh))


def dizzy():
    return (Clip(REELING, loop=True)
            .to(0.4, "InSine", hip=(0, -26), lean=2, nod=-8)
            .to(0.8, "OutSine", hip=(14, -14), lean=12, nod=12, arm=-78, blade=4, off=-70)
            .to(1.2, "InSine", hip=(0, -6), lean=2, nod=10)
            .to(1.6, "OutSine", REELING).seeing_stars(0, 1.6, 2))


def spared():
    """Comes round, bows, and takes to its heels."""
    clip = (Clip(REELING).to(0.14, "OutBack", STAND, y=20, **STRETCH).to(0.26, "InQuad", y=0, face="happy", **EVEN))
    for at in (0.3, 0.62):
        clip.to(at + 0.14, hip=(-18, -10), lean=36, nod=14, arm=-50, blade=10, off=-30)
        clip.to(at + 0.3, pose=STAND, face="happy")
    clip.to(1.02, "OutQuad", TUCKED, y=34, wide=-1, lean=16, off=-170).send("Thud")
    for i in range(1, 10):
        ahead, behind = (66, 0, 10), (-62, 34, -50)
        clip.to(1.02 + i * 0.09, "Linear", x=-125 * i, y=14 * (i % 2), lead=ahead if i % 2 else behind,
                rear=behind if i % 2 else ahead)
    return clip.snap(wide=0, tall=0)


def scorched():
    """Stands stiff, blinks twice, and crumbles."""
    clip = Clip(STAND, arm=8, reach=84, blade=70, off=-185, off_reach=84, **STRETCH).send("Smoulder")
    clip.to(0.2, "OutBack", **EVEN)
    for at in (0.45, 0.7):
        clip.to(at, "Linear", face="blink").to(at + 0.09, "Linear", face="calm")
    return (clip.to(1.05, "InQuad", {**LANDED, **CROUCH}, arm=-70, blade=-4, off=-95, nod=16, face="dizzy")
            .to(1.3, "InCubic", wide=1.3, tall=0.12).send("Vanish").to(1.45, "InQuad", wide=0, tall=0))
