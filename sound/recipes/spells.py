"""The powerups: each element has its own material."""

from synth import (bell, blast, bubble, flutter, metal, mix, noise, room, run, scatter, snap,
                   sparkle, struck, swell, thump, tone, voice, whoosh, wood)  # fmt: skip

from . import effect


def embers(seconds):
    return scatter(lambda pitch: snap(pitch, 0.012), 1500, 5000, round(seconds * 30), seconds)


@effect("Spells/fireball")
def fireball():
    flight = flutter(whoosh((300, 1500, 700), 0.5, 0.6), 26, 0.5)
    impact = mix(blast(85, 0.7), 0.3 * embers(0.7))
    return room(mix(0.3 * snap(2500, 0.08), flight, (0.36, impact)))


@effect("Spells/firemultiply")
def kindling():
    flame = flutter(swell(noise((180, 900, 500), 0.75, 2), 0.25), 17, 0.4)
    glow = swell(tone(("a3", "e4", "a4"), 0.6, (1, 0.5, 0.3)))
    return room(mix(flame, 0.25 * glow, 0.45 * embers(0.8)))


@effect("Spells/Spell - Shield 1")
def shield():
    hum = mix(*(tone((110, note, note, note), 0.9, (1, 0.3)) for note in ("a3", "e4", "a4")))
    return room(mix(0.6 * metal("a5", 0.8), swell(flutter(hum, 14, 0.4), 0.3)), 0.6, 0.3)


@effect("Spells/Spell_Ice_Crack__INTE1061")
def freeze():
    frost = scatter(lambda pitch: wood(pitch, 0.03), 1500, 4500, 24, 0.5)[::-1]
    solid = mix(bell("e6", 0.7), 0.7 * bell("b6", 0.6), 0.6 * thump(160, 0.1))
    return room(mix(0.7 * frost, 0.4 * whoosh((6000, 2000), 0.55), (0.5, 0.6 * solid)), 0.5)


@effect("Spells/Spell_Ice_Crack__INTE1062")
def ice_boost():
    crack = scatter(snap, 2000, 6000, 8, 0.12)
    return room(mix(crack, (0.06, 0.7 * run(bell, "a5 e6 b6 e7", 0.07, 0.5))), 0.6, 0.35)


@effect("Spells/Cold_Spell_Synth_INTE0766")
def blizzard():
    howl = swell(noise((500, 1300, 800, 1500, 600), 1.4, 0.25), 0.3)
    return room(mix(howl, 0.5 * whoosh((2500, 5000, 2000), 1.4), 0.25 * sparkle(1.2, 18)), 0.6)


@effect("Spells/LightningStrick_L1_001")
def lightning():
    arc = struck(flutter(tone((2400, 300, 120), 0.3, (1, 0.6, 0.5, 0.4)), 90, 0.9))
    thunder = swell(flutter(noise((500, 110), 1.3, 2), (16, 5), 0.6), 0.12)
    crackle = scatter(lambda pitch: snap(pitch, 0.05), 2000, 6000, 12, 0.25)
    return room(mix(crackle, 0.5 * arc, (0.06, 0.7 * thump(65, 0.4)), (0.06, 0.8 * thunder)), 0.7)


@effect("Spells/Spell - Venom 2")
def acid_rain():
    return room(mix(scatter(bubble, 180, 800, 26, 1.0), 0.3 * whoosh((6000, 4000), 1.2, 0.3)))


@effect("FX/cardSlide2")
def boost():
    slide = flutter(whoosh((1200, 4500), 0.22, 0.6), 55, 0.4)
    return room(mix(slide, (0.16, 0.5 * wood(900)), (0.16, 0.5 * run(bell, "d6 a6", 0.06, 0.3))))


@effect("FX/008699062-animal-tiger")
def roar():
    breath = noise((500, 1100, 400), 0.9)
    throat = mix(voice((85, 150, 130, 70), 0.9, (420, 850, 1900)), 0.9 * breath)
    return room(swell(flutter(throat, (34, 22), 0.7), 0.25), 0.4)
