"""Plays notes on the sampled instruments of a General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from synth import RATE, clock, midi_key, unit

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TAIL_SECONDS = 3
PHRASE_RING_SECONDS = 0.6
DRUM_CHANNEL = 9
PROGRAMS = {
    "drums": 0, "celesta": 8, "glockenspiel": 9, "marimba": 12, "xylophone": 13, "accordion": 21,
    "nylon_guitar": 24, "steel_guitar": 25, "upright_bass": 32, "fiddle": 40, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57, "tuba": 58,
    "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "flute": 73,
}  # fmt: skip


@dataclass
class Note:
    start: float
    seconds: float
    key: int
    velocity: int


@dataclass
class Player:
    instrument: str
    volume: int = 100
    pan: int = 0
    notes: list = field(default_factory=list)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(players):
    events = []
    free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for player in players:
        channel = DRUM_CHANNEL if player.instrument == "drums" else next(free_channels)
        events.append((0, bytes((0xC0 | channel, PROGRAMS[player.instrument]))))
        for control, value in ((7, player.volume), (10, 64 + player.pan), (91, 45)):
            events.append((0, bytes((0xB0 | channel, control, value))))
        for note in player.notes:
            events.append((note.start, bytes((0x90 | channel, note.key, note.velocity))))
            events.append((note.start + note.seconds, bytes((0x80 | channel, note.key, 0))))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + TAIL_SECONDS, b"\xff\x2f\x00"))

    # At the default tempo, 500 ticks to the beat make a tick one millisecond.
    ticks = np.diff([round(time * 1000) for time, _ in events], prepend=0)
    track = b"".join(_variable_length(int(t)) + data for t, (_, data) in zip(ticks, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(players):
    """The players' notes in stereo, with the ring of the room after the last one."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(players))
        command = ["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float"]
        for setting in ("dynamic-sample-loading=1", "reverb.room-size=0.5", "reverb.level=0.6"):
            command += ["-o", f"synth.{setting}"]
        subprocess.run([*command, "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def phrase(instrument, text, step):
    """A short mono line for an effect: a note or "c4+e4" chord to a step, "-" holds, "." rests."""
    player = Player(instrument)
    sounding = []
    for i, token in enumerate(text.split()):
        if token == "-":
            for note in sounding:
                note.seconds += step
        else:
            names = [] if token == "." else token.split("+")
            sounding = [Note(i * step, step * 0.9, midi_key(name), 105) for name in names]
            player.notes += sounding
    end = len(text.split()) * step
    time = clock(end + PHRASE_RING_SECONDS)
    damping = np.interp(time, (end, time[-1]), (1, 0)) ** 2
    return unit(perform([player]).mean(axis=1)[: len(time)] * damping)
