"""Buttons, coins, counters and rewards: wood for what is pressed, metal for what is paid."""

from band import phrase
from synth import (bell, bubble, flutter, hertz, marimba, metal, mix, room, run, scatter, snap,
                   sparkle, struck, swell, thump, tone, voice, whoosh, wood)  # fmt: skip

from . import FAINT, SOFT, effect


def coins(count, seconds):
    return scatter(lambda pitch: metal(pitch, 0.14), 2100, 3500, count, seconds)


@effect("Named/Click", 700, 1050, trim=SOFT)
@effect("FX/wood-button", 440, 440, trim=SOFT)
@effect("FX/wood-button-2", 560, 750, trim=SOFT)
@effect("FX/wood-button-3", 520, 350, trim=SOFT)
def button(press, release):
    down = mix(wood(press), 0.35 * thump(press / 3, 0.05), 0.2 * snap(2800, 0.012))
    return room(mix(down, (0.045, 0.55 * wood(release))), 0.12)


@effect("FX/wood-button-heavy")
def heavy_button():
    return room(mix(thump(105), wood(250, 0.2), 0.3 * snap(1500), (0.08, 0.5 * marimba("g4"))))


@effect("FX/pop-sound")
def pop():
    return room(mix(bubble(340, 0.11), 0.3 * thump(200, 0.04), 0.2 * snap(2400, 0.01)), 0.12)


@effect("FX/coin_counter", "e7", 0.13, trim=FAINT)
@effect("Scene/coin", "a6", 0.35, trim=SOFT)
def coin(note, seconds):
    clink = 0.6 * metal(hertz(note) * 0.75, 0.06)
    return mix(clink, 0.2 * snap(5000), (0.035, bell(note, seconds)))


@effect("FX/distance_zombie_counter", trim=FAINT)
def tick():
    return mix(marimba("a5", 0.07), 0.25 * snap(3000, 0.01))


@effect("Scene/dialogue_blip", trim=FAINT)
def blip():
    return struck(tone((470, 540, 500), 0.08, (1, 0.35, 0.15)), attack=0.008)


@effect("FX/purchase")
def till():
    chime = mix(bell("c7", 0.6), 0.7 * bell("g6", 0.6))
    drawer = mix(wood(380), 0.6 * snap(2200, 0.07))
    return room(mix(drawer, (0.09, 0.7 * chime), (0.13, 0.4 * coins(7, 0.3))))


@effect("FX/purchase_option")
def accepted():
    return room(mix(0.5 * wood(620), run(bell, "g5 c6", 0.08, 0.4), (0.08, 0.25 * coins(3, 0.1))))


@effect("Named/UpgradeCoin")
def upgrade_earnings():
    return room(mix(0.7 * coins(12, 0.4), (0.04, run(bell, "e5 g5 c6 e6", 0.07, 0.45))))


@effect("Named/UpgradeHP")
def upgrade_health():
    heartbeat = mix(thump(85, 0.14), (0.15, thump(100, 0.18)))
    return room(mix(0.6 * heartbeat, run(marimba, "c5 e5 g5 c6", 0.075, 0.55)), 0.5, 0.3)


@effect("Named/UpgradeAtt")
def upgrade_attack():
    anvil = mix(0.7 * metal("g5", 0.25), 0.6 * thump(140, 0.1), (0.15, metal("c6", 0.65)))
    return room(mix(anvil, 0.4 * snap(3000), (0.15, 0.3 * whoosh((2500, 7000), 0.3))))


@effect("FX/record_stamp", 95)
@effect("Scene/stamp", 120)
def stamp(pitch):
    return room(mix(thump(pitch, 0.22), 0.8 * snap(900, 0.09), 0.7 * wood(pitch * 2.4, 0.16)))


@effect("Scene/star_0", "c5 g5 c6")
@effect("Scene/star_1", "e5 c6 e6")
@effect("Scene/star_2", "g5 e6 g6 c7")
@effect("FX/achievement_stars_004", "g5 d6 g6")
def star(notes):
    chime = run(bell, notes, 0.025, 0.7)
    return room(mix(0.7 * thump(130), 0.3 * snap(1800), chime, (0.08, 0.2 * sparkle())), 0.5)


@effect("FX/achievement_stars_002", "c6 d6 e6 g6 a6 c7")
@effect("FX/show_bonus", "g5 e6 c6 g6")
def twinkle(notes):
    air = 0.2 * whoosh((1500, 6000), 0.35)
    return room(mix(run(bell, notes, 0.06, 0.4), air, (0.2, 0.15 * sparkle())), 0.5, 0.3)


@effect("FX/Sword_1", 0.28, 1750)
@effect("FX/Sword_7", 0.12, 1250)
def drawn_sword(seconds, pitch):
    scrape = flutter(whoosh((2000, 6000), seconds, 0.7), 70, 0.4)
    return room(mix(0.4 * wood(400), scrape, (seconds * 0.7, 0.7 * metal(pitch, 0.55))))


@effect("FX/voice-hahaha-sword")
def off_to_adventure():
    chuckle = phrase("bassoon", "g3 e3 c4 -", 0.12)
    return mix(chuckle, (0.3, 0.7 * drawn_sword(0.16, hertz("g6"))))


@effect("Scene/chest_open")
def chest():
    creak = swell(flutter(voice((95, 130, 210), 0.32, (700, 1500)), (28, 55), 0.9), 0.6)
    treasure = mix(run(bell, "c6 e6 g6 c7", 0.06, 0.6), 0.5 * coins(10, 0.5))
    lid = mix(wood(330), (0.04, 0.5 * creak), (0.33, 0.6 * thump(120)))
    return room(mix(lid, (0.36, treasure)), 0.5)


@effect("Named/Wow")
def wow():
    closed = swell(voice((240, 400, 260), 0.6, (380, 800)), 0.12)
    opened = swell(voice((240, 400, 260), 0.6, (850, 1350)), 0.5)
    return room(mix(0.7 * closed, opened, (0.25, 0.15 * sparkle())))
