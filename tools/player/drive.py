"""A running game, and the finger that plays it."""

import json
import os
import select
import sqlite3
import subprocess
import tempfile
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FRAME_RATE = 60
BOARD_SIDE = 6
LOG_LINES_SHOWN = 30
HANG_SECONDS = 300


class Fault(Exception):
    """The game did something that it never should."""


class Ended(Fault):
    """The game's process is gone."""

    def __init__(self, status):
        super().__init__(f"the game ended with status {status}")
        self.status = status


def add_game_option(parser):
    parser.add_argument("--game", type=Path, help="a built game (default: what ./play builds)")


def find_game(given):
    """Builds just once, where starting ./play for every run would check the build each time."""
    if given:
        return given.resolve()
    subprocess.run([ROOT / "play", "--version"], check=True, stdout=subprocess.DEVNULL)
    return ROOT / "build" / "release" / "copper-lantern"


def read_prefs(data):
    with closing(sqlite3.connect(Path(data) / "prefs.db")) as database:
        return dict(database.execute("SELECT key, value FROM prefs"))


def write_prefs(data, prefs):
    with closing(sqlite3.connect(Path(data) / "prefs.db")) as database, database:
        database.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", prefs.items())


def centre(rect):
    x, y, width, height = rect
    return x + width / 2, y + height / 2


def touch_pixel(rect):
    """The whole pixel at which the game judges a control reachable, and so where to touch it."""
    x, y, width, height = rect
    return x + width // 2, y + height // 2


def cell_centre(board_rect, cell):
    x, y, width, height = board_rect
    return x + (cell[0] + 0.5) * width / BOARD_SIDE, y + (cell[1] + 0.5) * height / BOARD_SIDE


class View:
    """What is on the screen."""

    def __init__(self, answer):
        self.texts = answer["texts"]
        self.controls = answer["controls"]
        self.reachable = {each["name"]: each for each in self.controls if each["reachable"]}

    def number_on(self, control):
        """The price on a button: the topmost number, since others may lie hidden behind it."""
        x, y, width, height = control["rect"]
        for text in reversed(self.texts):
            text_x, text_y = centre(text["rect"])
            digits = text["text"].replace(",", "")
            if digits.isdigit() and 0 <= text_x - x <= width and 0 <= text_y - y <= height:
                return int(digits)
        raise Fault(f"{control['name']} shows no number")


class Game:
    """Commands are only sent once an answer is needed, which saves most of the waiting for one."""

    def __init__(self, program, data, seed, start="game", size=(540, 960), language="en_US"):
        self.data, self.front_end, self.size = data, start, size
        self.frames = 0
        self._command = [program, "--drive", "--data", data, "--seed", str(seed), "--start", start]
        self._command += ["--size", "{}x{}".format(*size)]
        self._environment = os.environ | {"LANG": f"{language}.UTF-8"}
        self._log = tempfile.TemporaryFile("a+", errors="replace")
        self._start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._kill()
        self._log.close()

    def _start(self):
        self._unsent, self._unread = [], b""
        self._process = subprocess.Popen(
            self._command, env=self._environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=self._log, bufsize=0)

    def restart(self):
        self._kill()
        self._start()

    def pull_the_plug(self):
        """Safe on any thread. The next question then raises Ended."""
        self._process.kill()

    def _kill(self):
        self.pull_the_plug()
        self._process.wait()
        self._process.stdin.close()
        self._process.stdout.close()

    def quit(self):
        self.ask("quit")
        if status := self._process.wait():
            raise Ended(status)

    def account(self):
        """Where the game stands and what it said last, for the report of a fault."""
        lines = []
        if self._process.poll() is None:
            lines += [json.dumps(self.ask("state")), f"Within reach: {list(self.view().reachable)}"]
        self._log.seek(0)
        return "\n".join(lines + self._log.read().splitlines()[-LOG_LINES_SHOWN:])

    def send(self, command):
        self._unsent.append(command)

    def ask(self, command):
        commands, self._unsent = self._unsent + [command], []
        try:
            self._process.stdin.write("".join(each + "\n" for each in commands).encode())
        except BrokenPipeError:
            raise Ended(self._process.wait()) from None
        for each in commands:
            answer = self._answer_to(each)
            if not answer["ok"]:
                raise Fault(f"{each}: {answer['error']}")
            if each.startswith("step "):
                self.frames += int(each.split()[1])
        return answer

    def _answer_to(self, command):
        while b"\n" not in self._unread:
            if not select.select([self._process.stdout], [], [], HANG_SECONDS)[0]:
                self._kill()
                raise Fault(f"the game hangs in {command}")
            if not (more := self._process.stdout.read(1 << 16)):
                raise Ended(self._process.wait())
            self._unread += more
        line, self._unread = self._unread.split(b"\n", 1)
        return json.loads(line)

    def state(self):
        """Every look at the game is also a check of what must always hold."""
        state = self.ask("state")
        if state["errors"]:
            raise Fault("the game logged an error")
        if state["gold"] < 0:
            raise Fault(f"the gold is {state['gold']}")
        return state

    def view(self):
        return View(self.ask("view"))

    def step(self, frames=1):
        self.send(f"step {frames}")

    def drag(self, points, lift=True):
        for index, (x, y) in enumerate(points):
            self.send(f"{'move' if index else 'down'} {x:.0f} {y:.0f}")
            self.step()
        if lift:
            self.send("up")
            self.step()

    def tap(self, control):
        self.drag([touch_pixel(control["rect"])])

    def key(self, name):
        self.send(f"key {name}")
        self.step()
