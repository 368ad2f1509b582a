"""What heroes and enemies both do: stand, run, step in, swing, flinch and fall."""

from posing import STAND, Clip

# Within reach of the opponent, whose body is 436 units from where this one stands at rest.
CLOSE = 82
GUARD = {**STAND, "x": CLOSE, "hip": (2, -10), "lean": 5, "arm": -10, "blade": 66, "off": -125,
         "rear": (-50, 0, 0), "lead": (52, 0, 0), "face": "fierce"}

SQUASH = dict(wide=1.12, tall=0.88)
STRETCH = dict(wide=0.92, tall=1.1)
EVEN = dict(wide=1, tall=1)
CROUCH = dict(hip=(-6, -30), lean=12, **SQUASH)
TUCKED = dict(hip=(0, -6), rear=(-34, 34, -30), lead=(40, 40, 10))
PLANTED = dict(y=0, rear=GUARD["rear"], lead=GUARD["lead"])
LANDED = dict(y=0, rear=STAND["rear"], lead=STAND["lead"])
RAISED = dict(hip=(-14, -2), lean=-17, nod=-5, arm=62, reach=112, blade=138, off=-50)
LUNGE = dict(hip=(34, -24), lean=19, nod=-9, reach=92, off=-190, off_reach=76, lead=(84, 0, 0))
FLAT = dict(y=-72, spin=88, hip=(0, 0), lean=-8, nod=8, arm=-62, reach=76, blade=-58, off=-96,
            rear=(-34, 0, 0), lead=(36, 8, 10), face="dizzy", **EVEN)


def idle(breath):
    clip = Clip(STAND, loop=True)
    for i in range(3):
        start = i * breath
        clip.to(start + breath / 2, "InOutSine", hip=(1, -9), lean=2.5, nod=1.5, arm=-35, blade=63,
                off=-111, wide=1.012, tall=0.992)
        if i == 1:
            clip.snap(face="blink").to(clip.now + 0.11, "Linear", face="calm")
        clip.to(start + breath, "InOutSine", STAND)
    return clip


def run():
    # A foot on the ground goes back 108 units in 0.15 s: the pace of the walk, 3 stage units a second.
    foot = [(58, 0, 0), (22, 0, 0), (-14, 0, 0), (-50, 0, 0), (-74, 30, -55), (-40, 50, -50),
            (26, 46, -10), (72, 24, 22)]
    rise = [-12, -20, -12, 4]
    swing = [1, 0.7, 0, -0.7, -1, -0.7, 0, 0.7]

    def pose(i):
        return dict(lead=foot[i % 8], rear=foot[(i + 4) % 8], hip=(4, rise[i % 4]), lean=13,
                    nod=-7 - rise[(i + 3) % 4] / 6, arm=-26 - 14 * swing[i % 8],
                    blade=58 - 7 * swing[i % 8], off=-110 + 55 * swing[i % 8], off_reach=62)

    clip = Clip(STAND, loop=True, **pose(0))
    for i in range(1, 9):
        clip.to(i * 0.05, "Linear", **pose(i))
        if i in (1, 5):
            clip.send("FootStep")
    return clip


def step_in():
    return (Clip(STAND, face="fierce")
            .to(0.04, "OutQuad", **CROUCH)
            .to(0.11, "OutQuad", x=CLOSE * 0.6, y=24, lean=14, **TUCKED, **STRETCH)
            .to(0.17, "InQuad", GUARD))


def step_back():
    return (Clip(GUARD)
            .to(0.09, "OutQuad", x=CLOSE * 0.45, y=26, lean=-6, **TUCKED)
            .to(0.17, "InQuad", STAND, hip=(0, -16), **SQUASH)
            .to(0.26, "OutQuad", STAND))


def swing(height, wind_up, strike, follow_through):
    """Winds up, strikes in three frames, holds on the blow and recovers."""
    smear = strike.pop("smear", 0)
    return (Clip(GUARD)
            .to(0.10, "OutCubic", **{"lead": (56, 16, 14), **STRETCH, **wind_up})
            .to(0.125, "Linear")
            .to(0.166, "InQuad", **{**PLANTED, **LUNGE, "wide": 1.08, "tall": 0.94, **strike}, smear=smear)
            .send("MakeHit", f"Normal_{height}")
            .to(0.215, "Linear", smear=smear * 0.6, **EVEN)
            .to(0.27, "OutQuad", smear=0, **follow_through)
            .to(0.31, "InQuad", hip=(16, -14), lean=10, lead=(68, 9, 6))
            .to(0.36, "OutQuad", GUARD)
            .send("HandleAttackRevert"))


def swings():
    return [
        # An overhead chop.
        swing(2, RAISED, dict(arm=26, blade=28, smear=1), dict(arm=-24, blade=-14)),
        # A thrust.
        swing(1, dict(hip=(-22, -14), lean=-10, arm=-140, reach=56, blade=10, off=-30),
              dict(arm=14, reach=98, blade=12, hip=(36, -26)), dict(reach=80, blade=22)),
        # A cut at the shins.
        swing(0, {**RAISED, "hip": (-12, -18), "arm": 40, "blade": 112},
              dict(hip=(40, -40), lean=26, arm=-14, blade=-9, smear=1), dict(arm=-38, blade=-14)),
        # A rising cut.
        swing(1, dict(hip=(-8, -28), lean=14, arm=-128, reach=62, blade=-176, off=-70, **SQUASH),
              dict(hip=(38, -10), lean=10, arm=8, blade=10, smear=-1),
              dict(arm=46, blade=78, lean=-4)),
        # A hop and a bonk on the head.
        swing(2, {**RAISED, **TUCKED, "y": 62},
              dict(y=34, arm=16, blade=16, lean=22, smear=1, rear=(-52, 22, -35), lead=(66, 26, 10)),
              dict(arm=-20, blade=0, **PLANTED)),
    ]


def flinches():
    """Struck low, in the middle and high. Each starts at the blow, which shows at once."""
    flung = dict(face="hurt", arm=-4, reach=80, blade=64, off=-175, off_reach=78)
    blows = [
        dict(hip=(-20, 4), lean=14, nod=-10, y=22, lead=(52, 44, 30), rear=(-44, 0, -20), **STRETCH),
        dict(hip=(-50, -14), lean=10, nod=12, lead=(42, 10, 28), wide=0.88, tall=1.02, arm=-50, blade=8, off=-60),
        dict(hip=(-16, -12), lean=-22, nod=-20, lead=(42, 8, 26), **SQUASH),
    ]
    clips = []
    for blow in blows:
        hit = {**STAND, **flung, **blow}
        clips.append(Clip(hit)
                     .to(0.1, "OutQuad", lean=hit["lean"] * 1.2, hip=(hit["hip"][0] - 8, hit["hip"][1]), **EVEN)
                     .to(0.24, "InOutQuad", STAND, hip=(5, -12), lean=-hit["lean"] / 5, face="hurt")
                     .to(0.33, "OutQuad", STAND)
                     .send("ReceiveHit", "Hit"))
    return clips


KNOCKED = {**STAND, "face": "hurt", "lean": -18, "nod": -16, "arm": 15, "blade": 70, "off": -185}


def fall_flat():
    return (Clip(KNOCKED, **SQUASH)
            .to(0.2, "OutQuad", x=-14, y=70, spin=48, lead=(60, 36, 30), rear=(-14, 14, 10), **EVEN)
            .to(0.38, "InQuad", FLAT, x=0, face="hurt", **SQUASH).send("Thud")
            .to(0.5, "OutQuad", y=-48, lead=(70, 40, 30), **EVEN)
            .to(0.62, "InQuad", FLAT))


def sit_down():
    seated = dict(x=-34, hip=(-26, -66), lean=-6, rear=(52, 0, 62), lead=(84, 4, 58), arm=-36,
                  blade=24, off=-125, y=0, face="dizzy")
    return (Clip(KNOCKED)
            .to(0.14, "OutQuad", x=-16, y=34, wide=-1, **TUCKED)
            .to(0.28, "Linear", x=-28, y=26, wide=1)
            .to(0.42, "InQuad", **seated, **SQUASH).send("Thud")
            .to(0.56, "OutBack", nod=16, lean=6, **EVEN)
            .to(0.8, nod=-12, lean=-8))
