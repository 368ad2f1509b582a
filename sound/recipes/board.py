"""The board. Whatever has a pitch here is in C major pentatonic, which fits the fight's music."""

from synth import (bell, blast, bubble, hertz, marimba, metal, mix, room, run, scatter, snap,
                   sparkle, thump, whoosh, wood)  # fmt: skip

from . import FAINT, SOFT, effect

CHAIN_NOTES = "g4 a4 c5 d5 e5 g5 a5 c6 d6 e6 g6 a6".split()


def chain_note(note, shimmer):
    octave = shimmer * bell(2 * hertz(note), 0.3)
    return room(mix(marimba(note), 0.15 * snap(2000, 0.012), octave), 0.25)


for _index, _note in enumerate(CHAIN_NOTES):
    effect(f"Scene/tile_press_{_index}", _note, 0.05 + 0.02 * _index, trim=-2)(chain_note)


# These sound together with the chain's notes, so they are too brief to have a pitch of their own.
@effect("Named/Select1", 430, trim=FAINT)
@effect("Named/Select2", 560, trim=FAINT)
@effect("Named/Select3", 720, trim=FAINT)
def select(pitch):
    return room(mix(bubble(pitch, 0.045), 0.25 * snap(pitch * 5, 0.012)), 0.08)


@effect("Named/VaultKey")
def latch():
    bolt = mix(wood(520), 0.5 * metal("g6", 0.3), 0.5 * thump(170, 0.08))
    return room(mix(0.6 * wood(1250, 0.04), 0.3 * snap(3500), (0.06, bolt)))


@effect("Named/ComboInit", trim=-2)
def power_gathers():
    notes = run(bell, "c5 g5 c6 e6", 0.04, 0.35)
    return room(mix(notes, 0.4 * whoosh((700, 5000), 0.25), (0.12, 0.2 * sparkle(0.2))))


@effect("Named/GainHP", trim=-6)
def sip_of_health():
    return room(mix(bubble(390, 0.09), (0.035, 0.45 * bell("e6", 0.2)), 0.15 * snap(3000)), 0.2)


@effect("Scene/tile_land", 190, trim=FAINT)
@effect("FX/tileimpact_003", 150, trim=SOFT)
def tile_lands(pitch):
    bounce = (0.06, 0.2 * wood(pitch * 2.3, 0.05))
    return room(mix(thump(pitch, 0.08), 0.5 * wood(pitch * 2), 0.15 * snap(1400), bounce), 0.1)


@effect("FX/tile_pop_001", trim=-2)
def tile_pops():
    drops = scatter(lambda pitch: bubble(pitch, 0.04), 700, 1500, 4, 0.13)
    return room(mix(bubble(270, 0.1), 0.5 * snap(1800, 0.04), (0.04, 0.3 * drops)), 0.15)


@effect("Scene/bomb_tick", trim=SOFT)
def fuse():
    return mix(wood(1100, 0.06), (0.11, 0.8 * wood(800, 0.07)), 0.2 * whoosh(5500, 0.3))


@effect("Scene/bomb_explode", 80, 0.65)
@effect("FX/fx_explosion_13", 62, 0.95)
def explosion(pitch, seconds):
    return room(blast(pitch, seconds), 0.5, 0.25)


@effect("Scene/rock_crack", 170, 5, 0.1)
@effect("Scene/rock_break", 100, 20, 0.45)
@effect("FX/fx_stone_destroy_2", 125, 13, 0.3)
def rubble(body, stones, seconds):
    def stone(pitch):
        return mix(snap(pitch, 0.05), 0.5 * wood(pitch, 0.04))

    fall = scatter(stone, 450, 2400, stones, seconds)
    return room(mix(0.7 * thump(body, 0.12), fall, 0.4 * snap(800, seconds)), 0.2)


@effect("FX/impact_rocks_ice_001", 6, 0.12)
@effect("FX/impact_rocks_ice_002", 20, 0.45)
def ice(shards, seconds):
    tinkle = scatter(lambda pitch: bell(pitch, 0.09), 2000, 5200, shards, seconds)
    return room(mix(0.5 * thump(210, 0.08), snap(3200, 0.07), (0.015, 0.7 * tinkle)))
