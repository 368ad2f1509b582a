"""The hero's own moves: finishing swings, ultimates, celebrations and menu poses."""

from common_moves import (CLOSE, CROUCH, EVEN, FLAT, GUARD, LANDED, LUNGE, PLANTED, RAISED, SQUASH,
                          STRETCH, TUCKED)
from posing import STAND, Clip

ALOFT = dict(arm=52, reach=122, blade=84, lean=-7, nod=-8, hip=(0, 2), off=-140)
SLAM = {**PLANTED, **LUNGE, **SQUASH, "hip": (36, -34), "smear": 1}


def recover(clip, **follow_through):
    """From a heavy blow back to the guard."""
    at = clip.now
    return (clip.to(at + 0.08, "Linear", smear=clip.keys[-1][1]["smear"] * 0.6, **EVEN)
            .to(at + 0.17, "OutQuad", smear=0, **follow_through)
            .to(at + 0.25, "OutQuad", x=CLOSE + 10, y=16, lean=4, **TUCKED)
            .to(at + 0.33, "InQuad", GUARD)
            .send("HandleAttackRevert"))


def somersault():
    clip = (Clip(GUARD).to(0.1, "OutQuad", **CROUCH)
            .to(0.26, "OutQuad", {**RAISED, **TUCKED, **EVEN}, y=150, spin=-170, smear=0.5)
            .to(0.4, "InQuad", SLAM, x=CLOSE + 14, y=20, spin=-360, arm=24, blade=26)
            .snap(spin=0).send("MakeHit", "Combo_2"))
    return recover(clip, y=0, arm=-24, blade=-12)


def pirouette():
    clip = Clip(GUARD).to(0.1, "OutQuad", hip=(-10, -20), lean=-8, arm=-130, blade=-170)
    clip.to(0.17, "Linear", TUCKED, y=24, wide=-1, arm=6, reach=84, blade=8, lean=0, off=-180)
    clip.to(0.24, "Linear", y=40, wide=0.7).to(0.31, "Linear", y=30, wide=-1)
    clip.to(0.38, "Linear", SLAM, arm=12, blade=14).send("MakeHit", "Combo_1")
    return recover(clip, arm=-10, blade=-8)


def launcher():
    clip = (Clip(GUARD)
            .to(0.18, "OutCubic", CROUCH, hip=(-8, -42), lean=22, arm=-135, blade=-168, off=-60)
            .to(0.24, "Linear")
            .to(0.3, "InQuad", LUNGE, x=CLOSE + 24, y=26, hip=(28, 0), lean=8, arm=12, blade=14, smear=-1,
                **STRETCH).send("MakeHit", "Combo_2")
            .to(0.46, "OutQuad", y=140, arm=60, reach=118, blade=96, lean=-12, rear=(-30, 0, -50),
                lead=(50, 46, 0), smear=0)
            .to(0.62, "InQuad", GUARD, **CROUCH).send("Thud"))
    return clip.to(0.72, "OutQuad", GUARD).send("HandleAttackRevert")


def haymaker():
    clip = (Clip(GUARD)
            .to(0.2, "OutCubic", RAISED, hip=(-34, -8), lean=-30, arm=88, reach=146, blade=166, lead=(44, 52, 34))
            .to(0.33, "Linear", lean=-34, blade=178, **STRETCH)
            .to(0.39, "InQuad", SLAM, hip=(46, -30), lean=24, arm=14, blade=16)
            .send("MakeHit", "Combo_1"))
    return recover(clip, arm=-34, blade=-18, lean=30)


def dart():
    clip = (Clip(GUARD)
            .to(0.09, "OutQuad", TUCKED, x=30, y=34, lean=-8)
            .to(0.17, "InQuad", {**PLANTED, **CROUCH}, x=-20, arm=-140, reach=54, blade=6, off=-30)
            .to(0.3, "OutQuad", hip=(-20, -36), lean=18)
            .to(0.37, "InQuad", LUNGE, x=CLOSE - 10, y=26, lean=28, arm=16, reach=110, blade=10, wide=1.16,
                tall=0.92, rear=(-60, 36, -60), lead=(40, 22, -20)).send("MakeHit", "Combo_1"))
    return recover(clip, reach=78, blade=24, **PLANTED)


def back_flip_sweep():
    clip = (Clip(GUARD).to(0.08, "OutQuad", **CROUCH)
            .to(0.22, "OutQuad", {**TUCKED, **EVEN}, x=50, y=130, spin=190, lean=0)
            .to(0.35, "InQuad", {**RAISED, **PLANTED, **SQUASH}, x=40, spin=360, hip=(-10, -30))
            .snap(spin=0).send("Thud")
            .to(0.44, "InQuad", SLAM, x=CLOSE + 10, y=6, hip=(40, -44), lean=26, arm=-12, blade=-8)
            .send("MakeHit", "Combo_0"))
    return recover(clip, y=0, arm=-36, blade=-12)


def combos():
    return [somersault(), pirouette(), launcher(), haymaker(), dart(), back_flip_sweep()]


def withdrawn():
    """Every ultimate begins by making room. From its first hit to its last the game runs at half speed."""
    return (Clip(GUARD).to(0.1, "OutQuad", TUCKED, x=45, y=34, lean=-8)
            .to(0.2, "InQuad", {**PLANTED, **CROUCH}, x=0).send("Thud"))


def moth_swarm():
    clip = (withdrawn()
            .to(0.44, "OutCubic", {**ALOFT, **TUCKED, **EVEN}, y=130, off=150, off_reach=90)
            .to(0.52, "OutQuad", y=140, arm=14, blade=0, lean=14, off=-170).send("InitUtilEff")
            .to(0.76, "Linear", y=146).send("MakeHitUil", 0)
            .to(0.87, "OutQuad", RAISED, x=40, y=160, hip=(0, 0)).send("MakeHitUil", 0)
            .to(0.98, "InCubic", SLAM, x=CLOSE + 14, y=22, arm=24, blade=26).send("MakeHitUil", 1))
    return recover(clip, y=0, arm=-24, blade=-12)


def whirlwind():
    clip = withdrawn().to(0.3, "OutQuad", {**ALOFT, **EVEN}).send("InitUtilEff")
    for i in range(4):
        clip.to(0.38 + i * 0.08, "Linear", TUCKED, y=20 + 12 * i, wide=1 if i % 2 else -1)
    clip.to(0.72, "InQuad", SLAM, arm=6, blade=10).to(0.8, "Linear", smear=0, **EVEN).send("MakeHitUil", 0)
    clip.to(0.9, "OutQuad", {**RAISED, **TUCKED}, x=50, y=40).send("MakeHitUil", 0)
    clip.to(1.0, "InCubic", SLAM, x=CLOSE + 10, arm=12, blade=14).send("MakeHitUil", 1)
    return recover(clip, arm=-22, blade=-12)


def card_trick():
    clip = (withdrawn()
            .to(0.36, "OutBack", EVEN, hip=(-8, -6), lean=24, nod=12, off=-20, arm=-120, blade=-160, face="happy")
            .to(0.48, "OutQuad", ALOFT, lead=(56, 40, 30)).send("InitUtilEff"))
    for i in range(2):
        clip.to(0.58 + i * 0.14, "InQuad", arm=4, reach=92, blade=16, lean=12, face="fierce", **PLANTED)
        clip.to(0.66 + i * 0.14, "OutQuad", ALOFT)
    clip.send("MakeHitUil", 0).to(0.92, "OutQuad", {**RAISED, **TUCKED}, x=60, y=90, spin=-150)
    clip.to(1.04, "InQuad", SLAM, x=CLOSE + 10, spin=-360, arm=12, blade=14).snap(spin=0)
    return recover(clip.send("MakeHitUil", 1), arm=-22, blade=-12)


def sun_charge():
    clip = (withdrawn()
            .to(0.36, "OutBack", {**ALOFT, **STRETCH}, off=150, off_reach=64).send("InitUtilEff")
            .to(0.62, "InOutQuad", CROUCH, hip=(-24, -38), lean=20, arm=-140, reach=56, blade=4, off=-40)
            .to(0.76, "InCubic", LUNGE, x=CLOSE + 20, y=40, spin=-24, lean=14, arm=40, reach=104, blade=34,
                wide=1.12, tall=0.94, rear=(-50, 16, -60), lead=(10, 10, -50)).send("MakeHitUil", 0)
            .to(0.86, "OutQuad", {**RAISED, **TUCKED, **EVEN}, x=70, y=70, spin=0)
            .to(0.96, "InCubic", SLAM, x=CLOSE + 14, arm=12, blade=14).send("MakeHitUil", 1))
    return recover(clip, arm=-26, blade=-14)


def ultimates():
    return [moth_swarm(), whirlwind(), card_trick(), sun_charge()]


def finishing_move():
    """Gathers a light overhead and sends it up; it falls on the enemy 0.75 s after the blow."""
    clip = (Clip(STAND, face="fierce").to(0.14, "OutQuad", CROUCH, arm=-60, blade=40).send("InitFatalityEff")
            .to(0.45, "OutBack", {**ALOFT, **EVEN}, off=140, off_reach=84, nod=-16)
            .to(0.6, "InOutQuad", TUCKED, y=26, rear=(-24, 0, -40)).send("MakeSlowMotion")
            .to(1.0, "InOutSine", y=64, lean=-12)
            .to(1.1, "OutQuad", RAISED, hip=(-8, 0), y=70)
            .to(1.2, "InCubic", {**LUNGE, **LANDED, **SQUASH}, arm=34, reach=104, blade=42, smear=1)
            .send("MakeHitFatalityEff").send("Thud")
            .to(1.36, "OutQuad", smear=0, **EVEN).to(1.78, "Linear", blade=50)
            .to(1.93, "InCubic", arm=-4, blade=0, hip=(30, -32))
            .to(2.1, "OutQuad", hip=(-14, -20), lean=-12, nod=10, off=20, off_reach=60, blade=40, face="blink"))
    return clip.to(2.45, "Linear").to(2.8, pose=STAND)


def power_orb():
    """The path of the finishing move's light, in stage units along the hero's own axes."""
    return {"length": 1.7, "loop": False, "tracks": {"": {
        "y": [[0, 0], [0.5, 0.45, "OutCubic"], [1.15, 0.6, "InOutSine"], [1.62, 2.5, "OutQuad"]],
        "z": [[0, 0.6], [1.15, 0.85], [1.62, 2.1, "OutQuad"]]}}}


def wins():
    happy = {**STAND, "face": "happy"}
    cheer = (Clip(happy, loop=True, hip=(0, -26), **SQUASH)
             .to(0.26, "OutQuad", {**ALOFT, **TUCKED, **STRETCH}, y=84, off=-215, off_reach=88)
             .to(0.5, "InQuad", {**LANDED, **EVEN})
             .to(0.62, "OutQuad", happy, hip=(0, -26), **SQUASH))
    left = dict(hip=(-14, -14), lean=-9, nod=-7, lead=(62, 0, 0), arm=24, reach=84, blade=96, off=-140)
    jig = (Clip(happy, loop=True, **left)
           .to(0.18, "OutQuad", y=26, hip=(0, 0), lean=0, lead=(66, 46, 36))
           .to(0.36, "InQuad", y=0, hip=(14, -14), lean=9, nod=7, lead=(44, 0, 0), arm=-18, blade=48, off=-210)
           .to(0.54, "OutQuad", y=26, hip=(0, 0), lean=0, rear=(-68, 42, -44))
           .to(0.72, "InQuad", happy, **left))
    twirl = (Clip(happy, loop=True, **ALOFT)
             .to(0.3, hip=(0, -16), arm=4, reach=104, lean=-12)
             .to(0.9, "InOutQuad", blade=84 - 720).snap(blade=84)
             .to(1.1, "OutBack", ALOFT).to(1.7, "Linear"))
    return [cheer, jig, twirl]


def revival():
    return (Clip({**STAND, **FLAT})
            .to(0.14, "OutQuad", lead=(60, 50, 30), rear=(20, 50, 30), face="fierce", **SQUASH)
            .to(0.36, "OutQuad", {**ALOFT, **TUCKED, **STRETCH}, y=110, spin=-10, face="happy")
            .to(0.54, "InQuad", STAND, **CROUCH, face="fierce").send("Thud")
            .to(0.75, "OutBack", STAND))


def entrance():
    return (Clip(STAND).to(0.1, "OutQuad", **CROUCH, face="happy")
            .to(0.3, "OutQuad", {**TUCKED, **EVEN}, y=130, spin=190, lean=0)
            .to(0.48, "InQuad", {**LANDED, **CROUCH}, spin=360).snap(spin=0).send("Thud")
            .to(0.68, "OutBack", {**ALOFT, **EVEN}).to(1.0, "Linear").to(1.25, pose=STAND))


def plus_coin():
    clip = Clip(STAND, face="happy").to(0.08, "OutQuad", **CROUCH)
    clip.to(0.26, "OutQuad", STRETCH, y=80, hip=(0, 0), lean=-6, arm=24, off=-205, rear=(-66, 30, -30), lead=(70, 30, 30))
    clip.to(0.34, "OutQuad", y=88, rear=(-16, 22, -20), lead=(18, 22, 0))
    return clip.to(0.52, "InQuad", {**LANDED, **CROUCH}).send("Thud").to(0.75, "OutBack", STAND)


def plus_damage():
    return (Clip(STAND, face="fierce").to(0.14, "OutCubic", RAISED, lead=(46, 20, 16))
            .to(0.22, "InQuad", {**LUNGE, **SQUASH}, arm=-12, blade=-4, lead=(70, 0, 0), smear=1).send("Thud")
            .to(0.34, "Linear", smear=0, **EVEN)
            .to(0.52, "OutBack", ALOFT).to(0.72, "Linear").to(0.82, lead=(54, 10, 0)).to(0.95, pose=STAND))


def plus_health():
    return (Clip(STAND, face="blink").to(0.16, "OutQuad", CROUCH, nod=14, off=-40, off_reach=50)
            .to(0.38, "OutBack", hip=(4, 4), lean=-12, nod=-12, wide=1.14, tall=1.1, arm=12, reach=84, blade=60,
                off=-200, off_reach=84, face="happy")
            .to(0.66, "Linear").to(0.9, pose=STAND))


def gulp():
    """A snack arrives. They come 0.2 s apart, so each starts with the bite."""
    return (Clip(STAND, face="happy", hip=(0, -16), nod=-12, arm=-8, off=-160, **SQUASH)
            .to(0.12, "OutQuad", hip=(0, 3), nod=6, arm=6, blade=82, off=-185, **STRETCH)
            .to(0.26, nod=-4, **EVEN).to(0.45, pose=STAND))
