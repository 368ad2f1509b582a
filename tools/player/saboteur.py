"""Kills the game again and again while a shopper plays it, and looks at what each kill has left.

The seed decides the save and the errands. Where a kill falls also depends on the machine.
"""

import json
import random
import signal
import tempfile
import threading
import time
from collections import Counter
from contextlib import contextmanager

from .drive import Ended, Fault, Game, read_prefs, write_prefs
from .ledger import expect_readable, format_document, parse_document
from .shopper import MapShopper, MenuShopper

LOADING_FRAMES = 300
# What a thing is taken to last until it has been timed.
FIRST_GUESS_SECONDS = 0.004


class Saboteur:
    def __init__(self, game, dice):
        self.game, self.dice = game, dice
        # By what was going on, and whether the save then held it.
        self.kills = Counter()
        self._seconds = {}
        self._deals_to_spare = None

    def kill_the_first_start(self):
        """The moment at which the save is made."""
        self._light_fuse(self.dice.uniform(0, 0.1))
        with self._until_killed():
            while True:
                self.game.ask("step 1")
        self.game.step(LOADING_FRAMES)
        self.game.state()
        expect_readable(self.game.data)
        self.kills["first start", False] += 1

    def kill(self, shopper):
        """Mostly within a deal, since by the clock those are a tiny part of the play."""
        moment = self.dice.choices(["start", "any time", "deal"], [1, 2, 7])[0]
        if moment == "start":
            self.game.restart()
        if moment == "deal":
            self._deals_to_spare = self.dice.randint(0, 2)
        else:
            self._light_fuse(self.dice.uniform(0, 0.1 if moment == "start" else 0.5))
        with self._until_killed():
            shopper.wake()
            while True:
                shopper.run_an_errand()

        shopper.wake()
        expect_readable(self.game.data)
        doing = shopper.deal or ("start" if moment == "start" else "between deals")
        self.kills[doing, shopper.audit()] += 1
        shopper.come_home()

    @contextmanager
    def watch(self, deal):
        fuse = None
        if self._deals_to_spare == 0:
            # A deal is saved near its end, so the fuse may well outlast it.
            seconds = self._seconds.get(deal, FIRST_GUESS_SECONDS)
            fuse = self._light_fuse(self.dice.uniform(0, 1.5 * seconds))
        elif self._deals_to_spare:
            self._deals_to_spare -= 1
        began = time.perf_counter()
        yield
        self._seconds[deal] = time.perf_counter() - began
        if fuse:
            fuse.join()
            self.game.state()

    def _light_fuse(self, seconds):
        self._deals_to_spare = None
        fuse = threading.Timer(seconds, self.game.pull_the_plug)
        fuse.start()
        return fuse

    @contextmanager
    def _until_killed(self):
        try:
            yield
        except Ended as end:
            if end.status != -signal.SIGKILL:
                raise
        self.game.restart()


def _make_a_veteran(game, dice):
    """Past every lesson, strong enough to win at a stroke, and rich or poor."""
    game.quit()
    prefs = read_prefs(game.data)
    record = json.loads(prefs["dataCreatePlayerObscured"]) | {"testSegmentId": 1}
    nodes = parse_document(prefs["inventory_db"])
    nodes["Stats"] |= {"Stages": 6, "LvAtt": 60}
    nodes["Coins"]["value"] = dice.choice([0, 9000])
    nodes["Data"]["MBS"] = nodes["Powerups"]["FREEZE"] = 1
    nodes["Shamus"]["SM"] = 4
    write_prefs(game.data, {
        "dataCreatePlayerObscured": json.dumps(record), "inventory_db": format_document(nodes),
        "CURRENT_LEVEL": 2, "CURRENT_GOLD": dice.choice([0, 3000, 40000]), "HERO_1_UNLOCK": 1,
        "CURRENT_LEVEL_HP": 3, "CURRENT_LEVEL_ATK": 300, "CURRENT_LEVEL_OFFLINE_EARN": 1})
    game.restart()


def wreck_a_save(program, seed, kills):
    """Returns what the kills fell on. Odd seeds play the world map."""
    dice, kind = random.Random(seed), [MenuShopper, MapShopper][seed % 2]
    with tempfile.TemporaryDirectory() as data, Game(program, data, seed, kind.front_end) as game:
        saboteur = Saboteur(game, dice)
        try:
            saboteur.kill_the_first_start()
            _make_a_veteran(game, dice)
            shopper = kind(game, dice, saboteur.watch)
            for _ in range(kills - 1):
                saboteur.kill(shopper)
        except Fault as fault:
            raise Fault(f"Seed {seed} ({kind.front_end}), after {saboteur.kills.total()} kills: "
                        f"{fault}\n{game.account()}") from None
        return saboteur.kills
