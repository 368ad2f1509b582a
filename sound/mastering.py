"""Brings sounds to a common loudness, encodes them, and measures the encoded files."""

import io
import subprocess
import wave

import numpy as np

from synth import RATE, shaped

EFFECT_LOUDNESS = -16
MUSIC_LOUDNESS = -27
# Well under the -1 dBFS that the check asks for, because the encoder overshoots.
CEILING = 0.72


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def _power(sound):
    """Power per sample, weighted roughly as the ear does: less rumble, more presence."""

    def weight(f):
        return f**2 / (f**2 + 80**2) * (1 + 0.58 * f**2 / (f**2 + 1500**2))

    return shaped(sound, weight) ** 2


def effect_loudness(sound):
    """The level of the loudest tenth of a second, which is what one hears of a short sound."""
    window = RATE // 10
    energy = np.cumsum(np.pad(_power(sound), window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def music_loudness(sound):
    return decibels(np.sqrt(np.mean([_power(channel).mean() for channel in sound.T])))


def master_effect(sound, trim):
    sound = shaped(sound, lambda f: f**2 / (f**2 + 35**2) / np.sqrt(1 + (f / 9000) ** 4))
    level = np.abs(sound) / np.abs(sound).max()
    sound = sound[np.flatnonzero(level > 0.01)[0] : np.flatnonzero(level > 0.004)[-1]]
    fade_in, fade_out = RATE // 500, len(sound) // 6
    sound[:fade_in] *= np.linspace(0, 1, fade_in) ** 2
    sound[-fade_out:] *= np.linspace(1, 0, fade_out)
    # Two silent milliseconds take the encoder's pre-echo, which would otherwise start as a step.
    sound = np.pad(sound, fade_in)

    def limited(gain):
        return CEILING * np.tanh(gain * sound / CEILING)

    gain = 0.3 / np.abs(sound).max()
    for _ in range(6):
        gain *= 10 ** ((EFFECT_LOUDNESS + trim - effect_loudness(limited(gain))) / 20)
    return limited(gain)


def master_music(sound):
    return sound * 10 ** ((MUSIC_LOUDNESS - music_loudness(sound)) / 20)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed stream serial makes the same samples give the same bytes.
    command = ["oggenc", "-Q", "-r", "-R", str(RATE), "-C", str(sound.ndim), "-q", "5", "-s", "1"]
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run([*command, "-o", path, "-"], input=samples, check=True)


def decode(path):
    data = subprocess.run(["oggdec", "-Q", "-o", "-", path], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(data)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
        return samples if file.getnchannels() == 1 else samples.reshape(-1, 2)


def measure_effect(sound, trim):
    """Rows of what was measured, its value, and the lowest and highest value allowed."""
    target = EFFECT_LOUDNESS + trim
    level = np.abs(sound)
    return [
        ("seconds", len(sound) / RATE, 0.02, 4),
        ("peak", decibels(level.max()), -24, -1),
        ("loudness", effect_loudness(sound), target - 1.5, target + 1.5),
        ("edges", decibels(max(level[:8].max(), level[-8:].max())), -np.inf, -40),
        ("onset ms", np.argmax(level > level.max() / 20) / RATE * 1000, 0, 60),
    ]


def measure_music(sound):
    # The jump from the last sample to the first, against the largest steps on either side of it.
    around = np.concatenate((sound[-RATE // 50 :], sound[: RATE // 50]))
    steps = np.abs(np.diff(around, axis=0)).max(axis=1)
    seam = steps[len(steps) // 2] / np.delete(steps, len(steps) // 2).max()
    return [
        ("seconds", len(sound) / RATE, 45, 120),
        ("peak", decibels(np.abs(sound).max()), -24, -1),
        ("loudness", music_loudness(sound), MUSIC_LOUDNESS - 1, MUSIC_LOUDNESS + 1),
        ("seam step", seam, 0, 1),
        ("seam level", decibels(around.std() / sound.std()), -20, 10),
    ]
