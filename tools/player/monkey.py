"""Does everything that a finger and a device can do, at random and at the worst moments.

Its seed decides the whole of a session: the front end, the test segment, the save, the window and
every touch.
"""

import json
import random
import tempfile
from collections import Counter

from .bot import LAST_LEVEL, Bot
from .drive import BOARD_SIDE, Ended, Fault, Game, cell_centre, read_prefs, write_prefs
from .ledger import expect_readable, format_document, parse_document, read_ledger

FRONT_ENDS = ["game", "map"]
SEGMENTS = 4
WINDOWS = [(540, 960), (540, 1200), (768, 1024)]
LANGUAGES = ["en_US", "es_ES", "zh_CN", "zh_TW", "ja_JP", "ko_KR", "fr_FR", "de_DE", "it_IT",
             "pt_PT", "ru_RU", "th_TH"]
POWERUPS = ["FIREBALLSTORM", "LIGHTSHIELD", "ICEDAMMULTIPLY", "POISONMULTIPLY", "BLIZZARD"]
# A burst is at most so many antics, before the bot has to finish a level.
LONGEST_BURST = 250


class Monkey:
    def __init__(self, game, dice):
        self.game, self.dice = game, dice
        self.taps = Counter()
        self.levels = 0
        self._antics = {
            self._tap_a_control: 30, self._play_soundly: 22, self._wait: 14, self._tap_anywhere: 8,
            self._scribble_on_the_board: 8, self._swipe: 4, self._press_a_key: 5,
            self._tap_two_controls: 5, self._change_the_services: 3, self._go_away: 2,
            self._interrupt: 5, self._restart: 0.2}

    def burst(self):
        antics, weights = zip(*self._antics.items())
        for antic in self.dice.choices(antics, weights, k=self.dice.randint(1, LONGEST_BURST)):
            antic()
            self.game.step(self.dice.choice([0, 0, 1, 2, 5, 20]))
            self.game.state()
        self.game.send("up")
        Bot(self.game).finish_level()
        self.levels += 1

    def _point(self):
        """Now and then just outside the window."""
        return [self.dice.randint(-10, side + 10) for side in self.game.size]

    def _lifts(self):
        return self.dice.random() < 0.85

    def _tap(self, control):
        self.taps[control["name"].rstrip("0123456789")] += control["reachable"]
        self.game.tap(control)

    def _tap_a_control(self):
        controls = self.game.view().controls
        # By kind first, or the many nodes of the map would crowd out its few buttons.
        kinds = {}
        for control in controls:
            if control["reachable"] or self.dice.random() < 0.1:
                kinds.setdefault(control["name"].rstrip("0123456789"), []).append(control)
        if kinds:
            control = self.dice.choice(self.dice.choice(list(kinds.values())))
            for _ in range(self.dice.choice([1, 1, 1, 2, 3])):
                self._tap(control)

    def _tap_two_controls(self):
        """The second before the screen has answered the first."""
        controls = list(self.game.view().reachable.values())
        for control in self.dice.sample(controls, min(2, len(controls))):
            self._tap(control)

    def _play_soundly(self):
        """Stops at a random moment, so that the next antic falls into the middle of things."""
        bot = Bot(self.game)
        for _ in range(self.dice.randint(2, 20)):
            if bot.act(self.game.state()) and self.dice.random() < 0.3:
                return
            self.game.step(self.dice.randint(5, 25))

    def _interrupt(self):
        """Strikes in the very frame in which something changes, when half of it has happened."""
        self._play_soundly()
        changes, before = self.dice.randint(1, 8), None
        for _ in range(240):
            state = self.game.state()
            now = [state[field] for field in ("scene", "screen", "battle", "over")]
            if before not in (None, now) and (changes := changes - 1) == 0:
                break
            before = now
            self.game.step()
        self.dice.choice([self._tap_a_control, self._tap_a_control, self._press_a_key,
                          self._go_away, self._scribble_on_the_board])()

    def _wait(self):
        self.game.step(self.dice.choice([10, 30, 60, 120, 300]))

    def _tap_anywhere(self):
        self.game.drag([self._point()], self._lifts())

    def _swipe(self):
        self.game.drag([self._point() for _ in range(self.dice.randint(2, 5))], self._lifts())

    def _scribble_on_the_board(self):
        if not (rect := self.game.state()["board_rect"]):
            return
        cells = [[self.dice.randrange(BOARD_SIDE) for _ in range(2)]]
        for _ in range(self.dice.randint(0, 14)):
            cells.append([each + self.dice.randint(-1, 1) for each in cells[-1]])
        self.game.drag([cell_centre(rect, cell) for cell in cells], self._lifts())

    def _press_a_key(self):
        key = self.dice.choice(["escape", "escape", "escape", "return", "up", "down"])
        # Whatever is still unsent goes first, so that only the key can be what ends the game.
        self.game.state()
        try:
            self.game.key(key)
            self.game.step(2)
            self.game.state()
        except Ended as ended:
            # On the title screen the back key is the way out.
            if ended.status or key != "escape":
                raise
            self.game.restart()

    def _change_the_services(self):
        self.game.send("ads " + self.dice.choice(["reward", "reward", "skip", "fail", "none", "manual"]))
        self.game.send("store " + self.dice.choice(["confirm", "cancel", "manual"]))

    def _go_away(self):
        self.game.send("pause")
        self.game.step(self.dice.choice([0, 0, 3]))
        self.game.send(f"resume {self.dice.choice([0, 5, 130, 4000, 90000])}")

    def _restart(self):
        self.game.quit()
        self.game.restart()


def _advance_the_map(document, dice, level):
    nodes = parse_document(document)
    nodes["Stats"]["Stages"] = level
    nodes["Coins"]["value"] = dice.choice([0, 500, 50000])
    for powerup in dice.sample(POWERUPS, dice.randint(0, len(POWERUPS))):
        nodes["Powerups"][powerup] = 1
        nodes["Stock"][powerup] = dice.choice([0, 1, 9])
    return format_document(nodes)


def _check_the_save(game):
    expect_readable(game.data)
    if game.front_end == "map" and min((ledger := read_ledger(game.data, "map")).values()) < 0:
        raise Fault(f"the save owes something: {ledger}")


def _advance_the_save(game, dice, segment):
    """Rewrites a new player's save, mostly into one from later in the game."""
    game.step(600)
    game.quit()
    prefs = read_prefs(game.data)
    record = json.loads(prefs["dataCreatePlayerObscured"]) | {"testSegmentId": segment}
    prefs["dataCreatePlayerObscured"] = json.dumps(record)
    if level := dice.choice([0, 1, dice.randint(2, 12), dice.randint(13, LAST_LEVEL), LAST_LEVEL]):
        strength = dice.choice([1, 10, 35, 35, 90])
        prefs |= {"CURRENT_LEVEL": level, "CURRENT_GOLD": dice.choice([0, 100, 1050, 50000]),
                  "CURRENT_LEVEL_HP": strength, "CURRENT_LEVEL_ATK": strength}
        if game.front_end == "map":
            prefs["inventory_db"] = _advance_the_map(prefs["inventory_db"], dice, level)
    write_prefs(game.data, prefs)
    game.restart()


def run_session(program, seed, frames):
    """Plays bursts until so many frames have passed, and returns the monkey. Eight seeds in a row
    cover both front ends in every segment."""
    dice = random.Random(seed)
    start, segment = FRONT_ENDS[seed % 2], seed // 2 % SEGMENTS + 1
    with (tempfile.TemporaryDirectory() as data,
          Game(program, data, seed, start, dice.choice(WINDOWS), dice.choice(LANGUAGES)) as game):
        monkey = Monkey(game, dice)
        try:
            _advance_the_save(game, dice, segment)
            while game.frames < frames:
                monkey.burst()
                _check_the_save(game)
            game.quit()
        except Fault as fault:
            raise Fault(f"Seed {seed} ({start}, segment {segment}), frame {game.frames}: {fault}\n"
                        f"{game.account()}\nTo repeat it: tools/monkey --seed {seed} --sessions 1") from None
        return monkey
