"""Blows, footsteps and bites. The violence is slapstick: drums, wood blocks and slide whistles."""

from synth import (bell, blast, bubble, flutter, metal, mix, noise, room, run, scatter, snap,
                   sparkle, struck, swell, thump, tone, voice, whoosh, wood)  # fmt: skip

from . import FAINT, SOFT, effect


@effect("Named/Hit1", 125, 1500, 330)
@effect("Named/Hit2", 155, 2300, 470)
def hit(body, slap, knock):
    return room(mix(0.55 * thump(body), snap(slap, 0.09), 0.7 * wood(knock, 0.12)), 0.2)


@effect("Named/BoneCrackMed", 105, 4, 0.07)
@effect("Named/BoneCrackHigh", 75, 9, 0.17)
def crunching_hit(body, cracks, seconds):
    splinters = scatter(lambda pitch: wood(pitch, 0.05), 700, 2000, cracks, seconds)
    return room(mix(0.55 * thump(body, 0.2 + seconds), snap(2600, 0.09), (0.015, splinters)))


@effect("Named/BreakableBreak", trim=SOFT)
def crockery():
    shards = scatter(lambda pitch: metal(pitch, 0.1), 1300, 3800, 18, 0.45)
    return room(mix(0.5 * wood(420), 0.8 * snap(3800, 0.22), shards))


@effect("Named/Kill")
def knockout():
    boing = struck(tone((620, 300, 130), 0.55, (1, 0.4, 0.2), vibrato=0.09))
    birds = run(bell, "e6 c6 g6 e6", 0.09, 0.25)
    return room(mix(thump(85, 0.3), snap(1300, 0.12), (0.05, 0.6 * boing), (0.25, 0.2 * birds)))


@effect("Named/FinishChainMed", 0.26, "a5")
@effect("Named/FinishChainHigh", 0.42, "e6")
def wind_up(seconds, glint):
    charge = swell(flutter(tone((160, glint), seconds, (1, 0.5, 0.3)), (18, 45)), 0.85)
    air = whoosh((350, 3500), seconds, 0.8)
    return room(mix(0.3 * thump(140, 0.1), air, 0.5 * charge, (seconds * 0.8, 0.5 * metal(glint))))


@effect("Named/Fatality")
def gong():
    bronze = mix(metal("a2", 1.8), 0.7 * metal("e3", 1.5), 0.35 * metal("d#4", 1.2))
    drums = mix(thump(70, 0.3), (0.16, thump(62, 0.5)))
    return room(mix(drums, (0.16, 0.6 * bronze), (0.16, 0.3 * swell(noise(2500, 1.2), 0.1))), 0.9)


@effect("Named/Foot1", 120, 900, trim=FAINT)
@effect("Named/Foot2", 140, 1400, trim=FAINT)
@effect("Named/Foot3", 108, 1150, trim=FAINT)
@effect("Named/Foot4", 155, 750, trim=FAINT)
@effect("Named/Foot5", 130, 1800, trim=FAINT)
def footstep(heel, grit):
    armour = 0.05 * metal(grit * 2, 0.08)
    return mix(thump(heel, 0.07), 0.4 * snap(grit), (0.03, 0.3 * snap(grit, 0.07)), (0.02, armour))


@effect("Named/Bite1", 1, 2600)
@effect("Named/Bite2", 2, 2000)
@effect("Named/Bite3", 3, 1500)
def bite(chews, crispness):
    def chew():
        return mix(0.5 * thump(190, 0.07), scatter(snap, crispness / 2, crispness * 2, 7, 0.07))

    gulp = (chews * 0.11, 0.6 * bubble(crispness / 8, 0.12))
    return room(mix(*((i * 0.11, chew()) for i in range(chews)), gulp), 0.12)


@effect("Scene/slash_0", (900, 3800, 1500), 0.17, trim=SOFT)
@effect("Scene/slash_1", (3600, 2200, 700), 0.2, trim=SOFT)
@effect("Scene/slash_2", (600, 1800, 4200), 0.15, trim=SOFT)
@effect("FX/medium_basic_whoosh_rnd_04", (300, 900, 2200), 0.4, trim=SOFT)
@effect("FX/medium_basic_whoosh_rnd_05", (2200, 900, 300), 0.4, trim=SOFT)
def swish(path, seconds):
    edge = (seconds * 0.3, 0.06 * metal(max(path), 0.16))
    return room(mix(whoosh(path, seconds, 0.3), 0.4 * whoosh((450, 250), seconds), edge), 0.15)


@effect("Scene/hero_hurt")
def oof():
    grunt = swell(voice((290, 250, 150), 0.24, (480, 950)), 0.2)
    return room(mix(0.7 * thump(110, 0.12), 0.25 * metal(820, 0.15), (0.02, grunt)), 0.2)


@effect("Scene/nuke_falling", trim=SOFT)
def falling_whistle():
    whistle = tone((1900, 1400, 600), 1.1, (1, 0.1), vibrato=0.008)
    return room(swell(mix(whistle, 0.5 * noise((2500, 600), 1.1)), 0.3))


@effect("Scene/nuke_exploding")
def great_blast():
    rumble = swell(flutter(noise((260, 90), 1.8, 2), 11, 0.4), 0.15)
    return room(mix(blast(52, 1.4), (0.14, 0.6 * blast(70, 0.9)), 0.7 * rumble), 0.9, 0.3)


@effect("Scene/collect")
def pick_up():
    chime = run(bell, "g5 d6 g6", 0.055, 0.3)
    return room(mix(0.6 * bubble(420), chime, (0.1, 0.2 * sparkle(0.2))))
