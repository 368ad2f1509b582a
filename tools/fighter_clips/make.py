#!/usr/bin/python3
"""Writes the fighters' animation graphs into assets/Animations. Run it after changing a move."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import common_moves as common
import enemy_moves as enemy
import hero_moves as hero
from posing import Clip, laid_out

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Animations"


def numbered(name, clips):
    return {f"{name}_{i}": clip for i, clip in enumerate(clips)}


def on(parameter, value, sources, target, blend=0.05, **more):
    return {"from": sources, "to": target, "when": {parameter: value}, "blend": blend, **more}


def afterwards(sources, target, blend=0.05):
    return {"from": sources, "to": target, "at_end": True, "blend": blend}


SWINGS = numbered("Swing", common.swings())
HITS = numbered("Hit", common.flinches())

SHARED = {
    "parameters": {
        "Running": False, "Attacking": False, "AttackNormal": -1, "AttackCombo": -1, "Util": -1,
        # The battle waits for what these start, so they hold until the fighter is free.
        **dict.fromkeys(["Death_0", "Death_1", "Death_2", "Death_3", "Dizzi", "Mercy",
                         "DeathByFatality", "Fatality"], "latch"),
        **dict.fromkeys([*HITS, "Revival", "Entrance", "PlusCoin", "PlusDamage", "PlusHealth",
                         "ShockWave"], "trigger"),
    },
    "clips": {"Run": common.run(), "StepIn": common.step_in(), "StepBack": common.step_back(),
              "Guard": Clip(common.GUARD, loop=True).to(0.5), **SWINGS, **HITS},
}


def attacking(attacks, ready):
    """Steps in, chains the attacks that are asked for, and steps back.

    Nothing leaves an attack before its end, so its events are always sent; entering one uses up the
    request, so it is never played twice.
    """
    blows = list(dict.fromkeys(state for _, _, state in attacks))
    transitions = [on(parameter, {"not": -1}, ready, "StepIn", 0.03)
                   for parameter in dict.fromkeys(parameter for parameter, _, _ in attacks)]
    for parameter, value, state in attacks:
        used = {"set": {parameter: -1}}
        transitions += [on(parameter, value, ["StepIn", *blows], state, 0, at_end=True, **used),
                        on(parameter, value, "Guard", state, 0, **used)]
    return transitions + [afterwards(["StepIn", *blows], "Guard", 0),
                          on("Attacking", False, "Guard", "StepBack", 0)]


NORMAL = [("AttackNormal", i, state) for i, state in enumerate(SWINGS)]


def hero_graph():
    combos, ultimates = numbered("Combo", hero.combos()), numbered("Ultimate", hero.ultimates())
    wins = numbered("Win", hero.wins())
    deaths = numbered("Death", [common.fall_flat().to(0.7), common.sit_down()])
    poses = {"Entrance": hero.entrance(), "PlusCoin": hero.plus_coin(), "PlusDamage": hero.plus_damage(),
             "PlusHealth": hero.plus_health(), "ShockWave": hero.gulp()}
    at_ease = ["Idle", "StepBack", "Revival", *poses]
    free = [*at_ease, *HITS, "Run", "Guard"]
    attacks = NORMAL + [("AttackCombo", i, state) for i, state in enumerate(combos)]
    attacks += [("Util", i, state) for i, state in enumerate(ultimates)]
    # A hero who has no ultimate of their own still owes the battle a blow.
    attacks += [("Util", {"not": -1}, "Combo_0")]
    return {
        "include": ["fighter"], "parameters": {"Won": -1}, "default": "Idle",
        "clips": {"Idle": common.idle(1.1), **combos, **ultimates, **wins, **deaths, **poses,
                  "Fatality": hero.finishing_move(), "Revival": hero.revival()},
        "transitions": [
            *[on(state, True, free, state, 0) for state in deaths],
            on("Revival", True, list(deaths), "Revival", 0.1),
            on("Fatality", True, free, "Fatality"),
            *[on(state, True, free, state, 0) for state in HITS],
            *attacking(attacks, [*at_ease, *HITS, "Run"]),
            *[on("Won", i, [*at_ease, "Run"], state, 0.12, set={"Won": -1, "Running": False})
              for i, state in enumerate(wins)],
            on("Running", True, [*at_ease, *wins], "Run", 0.1),
            on("Running", False, "Run", "Idle", 0.12),
            on("Running", True, "Guard", "StepBack", 0),
            # Never out of a flinch, whose last event is what lets the board take the next chain.
            *[on(state, True, at_ease, state, 0.04) for state in poses],
            afterwards(["StepBack", "Revival", "Fatality", *poses, *HITS], "Idle"),
        ],
    }


def enemy_graph():
    deaths = numbered("Death", enemy.deaths())
    exits = {**deaths, "Mercy": enemy.spared(), "DeathByFatality": enemy.scorched()}
    free = ["Idle", "StepBack", "Guard", "Run", *HITS]
    return {
        "include": ["fighter"], "parameters": {"Won": "latch"}, "default": "Idle",
        "clips": {"Idle": common.idle(1.34), **exits, "Dizzy": enemy.dizzy(), "Win": enemy.gloat()},
        "transitions": [
            *[on(state, True, [*free, "Dizzy", "Win"], state, 0) for state in exits],
            # The only ways out of it are the exits above: a dizzy enemy never strikes.
            on("Dizzi", True, free, "Dizzy", 0.25),
            on("Revival", True, "Win", "Idle", 0.15, set={"Won": False}),
            *[on(state, True, free, state, 0) for state in HITS],
            *attacking(NORMAL, ["Idle", "StepBack", "Run", "Win"]),
            on("Won", True, ["Idle", "Win"], "Win", 0.12),
            on("Running", True, "Idle", "Run", 0.1),
            on("Running", False, "Run", "Idle", 0.12),
            afterwards(["StepBack", *HITS], "Idle"),
        ],
    }


def write(name, graph):
    clips = {state: clip.data() if isinstance(clip, Clip) else clip for state, clip in graph["clips"].items()}
    (FOLDER / f"{name}.json").write_text(laid_out({**graph, "clips": clips}) + "\n")


if __name__ == "__main__":
    write("fighter", SHARED)
    write("fighter_hero", hero_graph())
    write("fighter_enemy", enemy_graph())
    write("fighter_power", {"clips": {"PowerAnim": hero.power_orb()}})
