"""Reads a text score and renders it as a seamless loop. README.md describes the notation."""

import random
import re

import numpy as np

from band import Note, Player, perform
from synth import RATE, midi_key, pitch_class

DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "tom": 45, "tambourine": 54, "bongo": 60, "conga": 63,
    "shaker": 70, "block": 76, "triangle": 81,
}  # fmt: skip
STRUM_SECONDS = 0.009


def _chord_tone(chord, degree, lowest):
    """The key of a chord's root (1), third, fifth, octave (8) or tenth (T)."""
    root_name, minor = re.fullmatch(r"([A-G][#b]?)(m?)", chord).groups()
    root = lowest + (pitch_class(root_name) - lowest) % 12
    third = 3 if minor else 4
    return root + {"1": 0, "3": third, "5": 7, "8": 12, "T": 12 + third}[degree]


def _keys(token, chord, lowest):
    if token == ".":
        return []
    if token == "X":
        # Folding the chord into one octave keeps the hand still from chord to chord.
        return sorted(lowest + (_chord_tone(chord, d, lowest) - lowest) % 12 for d in "135")
    if len(token) == 1:
        return [_chord_tone(chord, token, lowest)]
    return [DRUM_KEYS.get(name) or midi_key(name) for name in token.split("+")]


class Score:
    def __init__(self, path):
        self.players, self.lowest, self.sections = {}, {}, {}
        self.touch = random.Random(path.stem)
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.strip() and not line.startswith("#"):
                try:
                    self._read(*line.split())
                except (KeyError, ValueError) as error:
                    raise ValueError(f"{path}:{number}: cannot read this line: {error}") from error

    def _read(self, word, *rest):
        if word == "tempo":
            self.bar_seconds = 60 / float(rest[0]) * int(rest[1])
        elif word == "form":
            self.form = rest
        elif word == "player":
            name, instrument, volume, pan, *lowest = rest
            self.players[name] = Player(instrument, int(volume), int(pan))
            self.lowest[name] = midi_key(lowest[0]) if lowest else 60
        elif word == "section":
            self.inherited = self.sections[rest[2]] if len(rest) > 1 else {}
            self.section = self.sections[rest[0]] = dict(self.inherited)
        elif word == "chords" or word in self.players:
            bars = [bar.split() for bar in " ".join(rest).split("|")]
            continued = self.section.get(word) is not self.inherited.get(word)
            self.section[word] = self.section[word] + bars if continued else bars
        else:
            raise KeyError(word)

    def _play(self, name, bars, chords, start):
        sounding = []
        for bar, harmony in enumerate(chords):
            tokens = bars[bar % len(bars)]
            step = self.bar_seconds / len(tokens)
            for i, token in enumerate(tokens):
                if token == "-":
                    for note in sounding:
                        note.seconds += step
                    continue
                time = start + bar * self.bar_seconds + i * step
                accent = 96 if i == 0 else 88 if 2 * i == len(tokens) else 78
                keys = _keys(token, harmony[i * len(harmony) // len(tokens)], self.lowest[name])
                strum = STRUM_SECONDS if token == "X" else 0
                sounding = [
                    Note(time + n * strum, step * 0.85, key, accent + self.touch.randint(-5, 5))
                    for n, key in enumerate(keys)
                ]
                self.players[name].notes += sounding

    def render(self):
        seconds = 0
        for section in (self.sections[name] for name in self.form):
            for name in self.players:
                if name in section:
                    self._play(name, section[name], section["chords"], seconds)
            seconds += len(section["chords"]) * self.bar_seconds

        # What rings on past the last bar is laid under the first, so that the loop has no seam.
        sound = perform(self.players.values())
        length = round(seconds * RATE)
        loop, tail = np.split(sound, [length])
        loop[: len(tail)] += tail
        return loop
