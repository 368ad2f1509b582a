"""Turns lists of whole-body poses into the tracks that the game's animator reads.

A pose is in the drawing's units, for a fighter who faces right. Angles are degrees, 0 forwards and
90 straight up. Only hands, feet and trunk are posed: the game bends the arms and legs to suit.
"""

import json
import math

FIGURE = "Body/Stance/Figure"
SPIN = FIGURE + "/Spin"
FRAME = SPIN + "/Frame"
TORSO = FRAME + "/Torso"
HEAD = TORSO + "/Head"
LEAD_ARM = FRAME + "/LeadShoulder/Aim"
REAR_ARM = FRAME + "/RearShoulder/Aim"
SMEAR = LEAD_ARM + "/Hand/Smear"

STAND = dict(
    x=0, y=0, spin=0, wide=1, tall=1,  # the whole figure
    hip=(0, 0), lean=0, nod=0,  # leaning and nodding are forwards
    arm=-30, reach=72, blade=68,  # the weapon arm, and where the weapon points
    off=-104, off_reach=70,  # the other arm
    rear=(-40, 0, 0), lead=(42, 0, 0),  # the feet: x, lift, tilt
    face="calm",
    smear=0,  # 1 trails a downward swing and -1 an upward one
)

# Object, property, the value at rest (None: always written), and how a pose gives it.
TRACKS = [
    (FIGURE, "x", 0, lambda p: p["x"]),
    (FIGURE, "y", 0, lambda p: p["y"]),
    (FIGURE, "scale_x", 1, lambda p: p["wide"]),
    (FIGURE, "scale_y", 1, lambda p: p["tall"]),
    (SPIN, "rotation", 0, lambda p: p["spin"]),
    (TORSO, "x", 0, lambda p: p["hip"][0]),
    (TORSO, "y", 0, lambda p: p["hip"][1]),
    (TORSO, "rotation", 0, lambda p: -p["lean"]),
    (HEAD, "rotation", 0, lambda p: -p["nod"]),
    (HEAD + "/Face", "sprite", None, lambda p: "face_" + p["face"]),
    (LEAD_ARM, "rotation", None, lambda p: p["arm"]),
    (LEAD_ARM + "/Hand", "x", None, lambda p: p["reach"]),
    (LEAD_ARM + "/Hand", "rotation", None, lambda p: p["blade"] - p["arm"]),
    (SMEAR, "alpha", 0, lambda p: abs(p["smear"])),
    (REAR_ARM, "rotation", None, lambda p: p["off"]),
    (REAR_ARM + "/Hand", "x", None, lambda p: p["off_reach"]),
    (FRAME + "/RearFoot", "x", None, lambda p: p["rear"][0]),
    (FRAME + "/RearFoot", "y", 0, lambda p: p["rear"][1]),
    (FRAME + "/RearFoot", "rotation", 0, lambda p: p["rear"][2]),
    (FRAME + "/LeadFoot", "x", None, lambda p: p["lead"][0]),
    (FRAME + "/LeadFoot", "y", 0, lambda p: p["lead"][1]),
    (FRAME + "/LeadFoot", "rotation", 0, lambda p: p["lead"][2]),
]


def thinned(keys):
    """The same curve without the keys in the middle of a hold."""
    return [key for i, key in enumerate(keys)
            if i == 0 or key[1] != keys[i - 1][1] or (i + 1 < len(keys) and key[1] != keys[i + 1][1])]


def never_edge_on(keys):
    """A fighter who turns round narrows and flips, without ever being paper-thin."""
    result = keys[:1]
    for before, after in zip(keys, keys[1:]):
        if before[1] * after[1] < 0:
            middle, narrow = round((before[0] + after[0]) / 2, 3), math.copysign(0.6, before[1])
            result += [[middle, narrow], [middle, -narrow]]
        result.append(after)
    return result


class Clip:
    def __init__(self, start, loop=False, **changes):
        self.keys = [(0, {**start, **changes}, "Linear")]
        self.events = []
        self.extra = {}
        self.loop = loop

    @property
    def now(self):
        return self.keys[-1][0]

    def to(self, time, ease="InOutQuad", pose=None, **changes):
        """Arrives at `time` in the last pose (or `pose`) with these changes."""
        assert time > self.now, f"key at {time} is not after {self.now}"
        self.keys.append((round(time, 3), {**self.keys[-1][1], **(pose or {}), **changes}, ease))
        return self

    def snap(self, **changes):
        """Jumps, as when a full turn is counted from 0 again."""
        return self.to(self.now + 0.001, "Step", **changes)

    def send(self, name, *argument):
        self.events.append([self.now, name, *argument])
        return self

    def seeing_stars(self, start, end, turns):
        self.extra[HEAD + "/Stars"] = {"active": [[0, 0], [start, 1]] if start else 1}
        steps = 8 * turns
        for star in range(3):
            ring = [(round(start + (end - start) * i / steps, 3), 2 * math.pi * (i / 8 + star / 3))
                    for i in range(steps + 1)]
            self.extra[f"{HEAD}/Stars/Star{star}"] = {
                "x": [[t, round(92 * math.cos(a))] for t, a in ring],
                "y": [[t, round(20 * math.sin(a))] for t, a in ring],
                "scale": [[t, round(1 - 0.3 * math.sin(a), 2)] for t, a in ring],
            }
        return self

    def data(self):
        tracks = {}
        for path, name, rest, value in TRACKS:
            stepped = name == "sprite"
            keys = thinned([[time, value(pose)] if stepped else [time, round(value(pose), 2)] +
                            ([ease] if ease != "Linear" else []) for time, pose, ease in self.keys])
            if name == "scale_x":
                keys = never_edge_on(keys)
            if len(keys) > 1 or keys[0][1] != rest:
                tracks.setdefault(path, {})[name] = keys if len(keys) > 1 else keys[0][1]
        if any(pose["smear"] < 0 for _, pose, _ in self.keys):
            tracks[SMEAR]["scale_y"] = -1
        clip = {"length": self.now, "loop": self.loop, "tracks": {**tracks, **self.extra}}
        return {**clip, "events": self.events} if self.events else clip


def laid_out(value, depth=0):
    """JSON with one track, event list or transition to a line."""
    pad = "  " * (depth + 1)
    if isinstance(value, dict) and value and depth < 5:
        lines = [f"{pad}{json.dumps(key)}: {laid_out(item, depth + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(lines) + "\n" + pad[2:] + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(pad + json.dumps(item) for item in value) + "\n" + pad[2:] + "]"
    return json.dumps(value)
