"""The building blocks of the effects: sources, filters, and a way to layer them.

A sound is a mono numpy array. Times are in seconds. A pitch is a number of hertz, a note name
such as "f#4", or a tuple of those to glide through. Every source peaks at about 1, so the gains in
a recipe can be read as its balance.
"""

import numpy as np

RATE = 44100

_SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_random = np.random.RandomState(0)


def seed(value):
    _random.seed(value)


def pitch_class(name):
    return _SEMITONES[name[0].lower()] + {"": 0, "#": 1, "b": -1}[name[1:]]


def midi_key(note):
    return 12 * (int(note[-1]) + 1) + pitch_class(note[:-1])


def hertz(pitch):
    return 440 * 2 ** ((midi_key(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def glide(pitch, count):
    stops = np.log([hertz(p) for p in (pitch if isinstance(pitch, tuple) else (pitch,))])
    return np.exp(np.interp(np.linspace(0, len(stops) - 1, count), range(len(stops)), stops))


def struck(sound, attack=0.002):
    """Rises at once and dies away over the sound's length."""
    along = np.linspace(0, 1, len(sound))
    rise = np.minimum(np.arange(len(sound)) / (attack * RATE), 1)
    return unit(sound * rise * np.exp(-4.5 * along) * (1 - along**4))


def swell(sound, crest=0.4):
    """Grows until `crest`, a fraction of the sound's length, and then falls."""
    shape = np.interp(np.linspace(0, 1, len(sound)), (0, crest, 1), (0.15, 1, 0))
    return unit(sound * shape**2)


def flutter(sound, rate, depth=0.7):
    phase = np.cumsum(glide(rate, len(sound))) / RATE
    return sound * (1 - depth * np.sin(np.pi * phase) ** 2)


def tone(pitch, seconds, harmonics=(1,), vibrato=0.0):
    time = clock(seconds)
    frequency = glide(pitch, len(time)) * (1 + vibrato * np.sin(2 * np.pi * 9 * time))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return unit(sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1)))


def shaped(sound, response):
    """Filters by a function from frequency to gain."""
    size = 2 * len(sound)
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(frequencies), size)[: len(sound)]


def band(sound, centre, octaves):
    return shaped(sound, lambda f: np.exp(-2 * (np.log2(f / centre) / octaves) ** 2))


def noise(pitch, seconds, octaves=1.5):
    """A band of noise. A gliding band is cross-faded from fixed bands of the same noise."""
    white = _random.standard_normal(round(seconds * RATE))
    path = np.log2(glide(pitch, len(white)))
    spacing = octaves / 3
    result = np.zeros(len(white))
    for centre in np.arange(path.min(), path.max() + spacing, spacing):
        layer = band(white, 2**centre, octaves)
        result += layer / layer.std() * np.maximum(1 - np.abs(path - centre) / spacing, 0)
    return unit(result)


def mix(*layers):
    """Adds layers, each either a sound or a pair of start time and sound."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(round(start * RATE), sound) for start, sound in timed]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def run(make, notes, gap, seconds):
    """Plays the named notes one after another on `make`."""
    return unit(mix(*((i * gap, make(note, seconds)) for i, note in enumerate(notes.split()))))


def scatter(make, low, high, count, seconds):
    """Strews `count` grains of random pitch over the time, thinning and fading as they go."""
    grains = []
    for i in range(count):
        along = (i + _random.uniform(0, 0.8) * (i > 0)) / count
        pitch = low * (high / low) ** _random.uniform()
        gain = _random.uniform(0.6, 1) * (1 - 0.85 * along)
        grains.append((seconds * along**1.4, gain * make(pitch)))
    return unit(mix(*grains))


def room(sound, seconds=0.3, wet=0.2):
    echo = struck(noise(1500, seconds, 4), attack=0.012)
    size = len(sound) + len(echo)
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size), size)
    return mix(unit(sound), wet * np.sqrt(np.sum(unit(sound) ** 2) / np.sum(tail**2)) * tail)


def ring(pitch, seconds, modes):
    """A struck object. Each mode is a frequency ratio, a gain, and its share of the length."""
    audible = [mode for mode in modes if mode[0] * hertz(pitch) < 15000]
    return unit(mix(*(g * struck(tone(r * hertz(pitch), s * seconds)) for r, g, s in audible)))


def wood(pitch, seconds=0.09):
    return ring(pitch, seconds, ((1, 1, 1), (1.58, 0.45, 0.6), (2.71, 0.35, 0.4), (4.3, 0.2, 0.2)))


def marimba(pitch, seconds=0.35):
    return ring(pitch, seconds, ((1, 1, 1), (2, 0.18, 0.6), (4, 0.3, 0.3), (9.2, 0.07, 0.1)))


def bell(pitch, seconds=0.4):
    return ring(pitch, seconds, ((1, 1, 1), (2.004, 0.3, 0.7), (2.76, 0.2, 0.4), (5.4, 0.08, 0.2)))


def metal(pitch, seconds=0.3):
    modes = ((1, 1, 1), (1.007, 0.5, 1), (1.47, 0.6, 0.8), (2.09, 0.5, 0.6), (3.37, 0.3, 0.4))
    return ring(pitch, seconds, modes)


def snap(pitch, seconds=0.025):
    return struck(noise(pitch, seconds), attack=0.001)


def bubble(pitch, seconds=0.07):
    return struck(tone((pitch, pitch * 2.2), seconds, (1, 0.12)), attack=0.004)


def thump(pitch, seconds=0.18):
    """A drum-like body, overdriven a little so that small speakers can play it."""
    skin = struck(tone((pitch * 2.2, pitch, pitch * 0.8, pitch * 0.7), seconds))
    return unit(np.tanh(1.8 * skin))


def whoosh(pitch, seconds, crest=0.4):
    return swell(noise(pitch, seconds, 1.1), crest)


def sparkle(seconds=0.4, count=9):
    return scatter(lambda pitch: bell(pitch, 0.15), 2800, 6000, count, seconds)


def blast(pitch, seconds):
    return unit(
        mix(
            thump(pitch, seconds * 0.55),
            0.6 * snap(2000, 0.05),
            struck(noise((pitch * 18, pitch * 4, pitch * 2), seconds, 2.5), attack=0.006),
            (0.1, 0.2 * scatter(snap, 700, 3000, 14, seconds * 0.7)),
        )
    )


def voice(pitch, seconds, formants):
    """A cartoon throat: a buzz through the resonances of a vowel."""
    buzz = tone(pitch, seconds, [1 / n for n in range(1, 25)], vibrato=0.015)
    return unit(sum(band(buzz, formant, 0.6) for formant in formants))
