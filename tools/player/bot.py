"""An ordinary player: it takes the best chain, watches no video, and finds its way to a fight
from any screen of either front end."""

from .chains import best_chain
from .drive import FRAME_RATE, Fault, cell_centre

LAST_LEVEL = 124
FRAMES_PER_LOOK = 15
# A finger is only put down on what has stopped moving, give or take a pulse.
RESTING_PIXELS = 6
# With no way on in sight for this long, the bot tries whatever it can reach.
HESITATION = 4 * FRAME_RATE
# To go this long without a move is a dead end.
PATIENCE = 180 * FRAME_RATE
MOST_TURNS = 500

PLAYERS_TURN = ("Game", "IDLE", "ACCEPT_INPUT")
WAYS_ON = ["MercyButton", "ToBattleButton", "ContinueButton", "PlayButton", "StartButton",
           "CancelButton", "CloseButton", "Answer0"]
# These cost a video or a powerup, or only lead away from the fight.
SHUNNED = {"SettingButton", "PauseButton", "restoreHPButton", "x2DamageButton",
           "MakeBonusTileButton", "FatalityButton", "BonusRewardButton", "RevialButton",
           "StoreButton", "UsePowerupButton"}


class Bot:
    def __init__(self, game):
        self.game = game
        self._places = {}
        self._lost_since = game.frames
        self._guesses = 0
        self._turn_seen = False

    def on_tap(self, control, view):
        """Called before each tap."""

    def on_chain(self, chain, state):
        """Called for each chain that the board has taken, with the state before it."""

    def finish_level(self):
        """Plays until a fight in which it has made a move is over, and returns the state then."""
        turns, last_move = 0, self.game.frames
        while self.game.frames - last_move < PATIENCE and turns < MOST_TURNS:
            self.game.step(FRAMES_PER_LOOK)
            state = self.game.state()
            if turns and state["over"]:
                return state
            if self.act(state):
                turns, last_move = turns + 1, self.game.frames
        raise Fault(f"a dead end after {turns} turns")

    def reach(self, name, or_in_sight=False):
        """Goes on until that control is within reach, and returns the view."""
        deadline = self.game.frames + PATIENCE
        while self.game.frames < deadline:
            self.game.step(FRAMES_PER_LOOK)
            state, view = self.game.state(), self.game.view()
            if name in ([each["name"] for each in view.controls] if or_in_sight else view.reachable):
                return view
            self._go_on(state, view)
        raise Fault(f"a dead end on the way to {name}")

    def act(self, state):
        """Does the next sensible thing, if there is one, and tells whether that was a move."""
        players_turn = (state["screen"], state["battle"], state["board"]) == PLAYERS_TURN
        # The tiles take a moment to light up, and refuse the finger until then.
        lit, self._turn_seen = self._turn_seen and players_turn, players_turn
        return not self._go_on(state, self.game.view()) and lit and self._play(state)

    def tap(self, control, view):
        self.on_tap(control, view)
        self.game.tap(control)
        self._places = {}
        self._lost_since = self.game.frames

    def _play(self, state):
        chain = state["tutorial"] or best_chain(state["tiles"])
        if not chain:
            return False
        self.game.drag([cell_centre(state["board_rect"], cell) for cell in chain])
        self.game.step()
        if self.game.state()["board"] in ("IDLE", "ACCEPT_INPUT"):
            return False
        self.on_chain(chain, state)
        self._lost_since = self.game.frames
        return True

    def _go_on(self, state, view):
        """Deals with whatever stands between the player and the board."""
        before, self._places = self._places, {name: each["rect"] for name, each in view.reachable.items()}
        nodes = [int(name.removeprefix("Level_")) for name in view.reachable if name.startswith("Level_")]
        goal = min(state["unlocked"] or 0, LAST_LEVEL)
        for name in WAYS_ON + [f"Level_{goal}" if nodes else "BackButton"]:
            if name not in view.reachable:
                continue
            if name in before and _rests(before[name], self._places[name]):
                self.tap(view.reachable[name], view)
            return True
        if nodes:
            self._scroll_map(goal - sum(nodes) / len(nodes))
            return True
        if self.game.frames - self._lost_since > HESITATION:
            self._guess(view)
        return False

    def _scroll_map(self, nodes_up_the_road):
        """The finger rests before it lifts, or the map would slide on."""
        height = self.game.size[1]
        reach = max(-0.4, min(0.4, nodes_up_the_road * 0.04)) * height
        self.game.drag([(4, height / 2 + reach * min(step, 4) / 4) for step in range(16)])

    def _guess(self, view):
        """A pointer leaves one control within reach, and a choice of answers a few."""
        others = [each for each in view.controls if each["reachable"] and each["name"] not in SHUNNED]
        if others:
            self._guesses += 1
            self.tap(others[self._guesses % len(others)], view)


def _rests(before, now):
    return all(abs(a - b) <= RESTING_PIXELS for a, b in zip(before, now))
