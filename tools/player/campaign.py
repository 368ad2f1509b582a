"""Plays the single-scene game from a new save, and keeps its own books on the gold."""

import struct
import tempfile
from dataclasses import dataclass

from .bot import Bot
from .chains import swings
from .drive import FRAME_RATE, Fault, Game, read_prefs

STARTING_GOLD = 1050
GOLD_PER_LEVEL = 45
UPGRADES = {"UpgradeHPButton": "health", "UpgradeATKButton": "attack"}
# After this many defeats in one level, the player is taken to be stuck there.
GIVING_UP = 20


@dataclass
class Level:
    """How one level went. The upgrades are those of the last try; the gold is what was left."""

    number: int
    tries: int = 0
    turns: int = 0
    won: bool = False
    gold: int = 0
    health: int = 1
    attack: int = 1


@dataclass
class Books:
    kills: int = 0
    rewards: int = 0
    purchases: int = 0

    def balance(self):
        return STARTING_GOLD + self.kills + self.rewards - self.purchases


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def kill_coins(enemy, blows):
    """What the blows earn, worked out here so that the game's own sum has something to equal."""
    level, health = enemy["level"], enemy["health"]
    for index, blow in enumerate(blows):
        health -= blow
        if health > 0:
            continue
        coins = int(_single((level - 1) * _single(12.599999))) + 20
        if enemy["boss"]:
            coins = (coins + level) * 2
        if (left := len(blows) - index) > 1:
            coins += int(_single(_single(left * _single(0.7)) + level)) + 3
        return coins
    return 0


class Campaigner(Bot):
    def __init__(self, game, buys_upgrades):
        super().__init__(game)
        self.books = Books()
        self._buys_upgrades = buys_upgrades
        self._upgrades = {"health": 1, "attack": 1}
        self._turns = 0

    def on_tap(self, control, view):
        if control["name"] in UPGRADES:
            self._upgrades[UPGRADES[control["name"]]] += 1
        if control["name"] in UPGRADES or control["name"] == "Unlock":
            self.books.purchases += view.number_on(control)

    def on_chain(self, chain, state):
        attack = self._upgrades["attack"] + 9
        blows = [attack * strength for strength in swings(state["tiles"], chain)]
        self.books.kills += kill_coins(state["enemy"], blows)
        self._turns += 1

    def play_level(self, number):
        level = Level(number)
        self._turns = 0
        while not level.won and level.tries < GIVING_UP:
            level.tries += 1
            level.health, level.attack = self._upgrades["health"], self._upgrades["attack"]
            level.won = self.finish_level()["level"] == number
            if level.won:
                self.books.rewards += GOLD_PER_LEVEL * number
            self._shop()
            level.gold = self.game.state()["gold"]
            self.check_gold(level.gold)
        level.turns = self._turns
        return level

    def check_gold(self, gold):
        if gold != self.books.balance():
            raise Fault(f"the gold is {gold}, but {self.books} makes it {self.books.balance()}")

    def _shop(self):
        """The menu only shows the gold buttons of the upgrades that can be paid for."""
        while True:
            view = self.reach("PlayButton")
            offers = [view.reachable[name] for name in UPGRADES if name in view.reachable]
            if not (offers and self._buys_upgrades):
                return
            self.tap(min(offers, key=view.number_on), view)


@dataclass
class Run:
    seed: int
    levels: list
    books: Books
    hours: float


def play_campaign(program, seed, level_count, buys_upgrades, on_level):
    with tempfile.TemporaryDirectory() as data, Game(program, data, seed) as game:
        player, levels = Campaigner(game, buys_upgrades), []
        try:
            while len(levels) < level_count and all(level.won for level in levels):
                levels.append(player.play_level(len(levels) + 1))
                on_level()
            game.quit()
            player.check_gold(read_prefs(data)["CURRENT_GOLD"])
        except Fault as fault:
            raise Fault(f"Seed {seed}, level {len(levels) + 1}: {fault}\n{game.account()}") from None
        return Run(seed, levels, player.books, game.frames / FRAME_RATE / 3600)
