"""Rigs (bones, slots, clips) for every body type, the skin files that dress them, and posing in
Python for previews and for pictures composed from parts (portraits, the loading screen).

Bone positions are canvas pixels, y up, relative to the parent; clip keys move bones away from the
setup pose (x, y, rotation added; scaleX, scaleY multiplied). `f` is the way a body faces: +1 right
(heroes, pets), -1 left (enemies walk left toward the hero). `k` scales a body type up for bigger
fighters, so one set of clips serves a goblin and a goblin king.
"""

import json
import math
import os

from svgkit import ROOT, fmt

SKELETONS = os.path.join(ROOT, "content", "Skeletons")
WHITE = "#ffffff"
HIT_TINT = "#ff8a8a"


def r2(v):
    return round(v, 2)


class Clip:
    def __init__(self, length, loop, events=None):
        self.length = length
        self.loop = loop
        self.events = events or []
        self.bones = {}
        self.slots = {}

    def key(self, bone, t, ease=None, **channels):
        keys = self.bones.setdefault(bone, [])
        for k in keys:
            if abs(k["t"] - t) < 1e-6 and k.get("ease") == ease:
                k.update({c: r2(v) for c, v in channels.items()})
                return self
        k = {"t": r2(t)}
        k.update({c: r2(v) for c, v in channels.items()})
        if ease:
            k["ease"] = ease
        keys.append(k)
        return self

    def track(self, bone, channel, points, ease="inout"):
        """Keys of one channel at (t, value) points; the later key of each pair carries the ease."""
        for i, (t, v) in enumerate(points):
            self.key(bone, t, ease if i > 0 else None, **{channel: v})
        return self

    def wave(self, bone, channel, amp, base=0.0, cycles=1, phase=0.0, samples=8):
        """A looping sine on one channel over the clip."""
        n = samples * cycles
        pts = []
        for i in range(n + 1):
            t = self.length * i / n
            pts.append((t, base + amp * math.sin(2 * math.pi * (cycles * i / n) + phase)))
        for t, v in pts:
            self.key(bone, t, None, **{channel: v})
        return self

    def flash(self, slots, t_hit=0.05, t_back=0.3):
        for s in slots:
            self.slots[s] = [{"t": 0, "tint": WHITE}, {"t": t_hit, "tint": HIT_TINT},
                             {"t": t_back, "tint": WHITE, "ease": "out"}]
        return self

    def to_json(self):
        out = {"length": r2(self.length), "loop": self.loop}
        if self.events:
            out["events"] = [{"t": r2(t), "name": n} for t, n in self.events]
        bones = {}
        for b, keys in self.bones.items():
            bones[b] = sorted(keys, key=lambda k: k["t"])
        out["bones"] = bones
        if self.slots:
            out["slots"] = self.slots
        return out


class Rig:
    def __init__(self, name, f=1, k=1.0):
        self.name = name
        self.f = f
        self.k = k
        self.bones = []
        self.slots = []
        self.clips = {}

    def bone(self, name, parent, x, y, rotation=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        b["x"] = r2(x)
        b["y"] = r2(y)
        if rotation:
            b["rotation"] = r2(rotation)
        self.bones.append(b)

    def slot(self, name, bone):
        self.slots.append({"name": name, "bone": bone})

    def clip(self, name, length, loop, events=None):
        c = Clip(length, loop, events)
        self.clips[name] = c
        return c

    def slot_names(self):
        return [s["name"] for s in self.slots]

    def to_json(self):
        return {"bones": self.bones, "slots": self.slots,
                "clips": {n: c.to_json() for n, c in self.clips.items()}}

    def write(self):
        os.makedirs(os.path.join(SKELETONS, "rigs"), exist_ok=True)
        with open(os.path.join(SKELETONS, "rigs", self.name + ".json"), "w") as fh:
            json.dump(self.to_json(), fh, indent=1)
            fh.write("\n")


def write_skin(skin, rig, attachments, scale=1.0):
    data = {"rig": rig.name, "scale": scale, "skins": {"default": attachments}}
    os.makedirs(SKELETONS, exist_ok=True)
    with open(os.path.join(SKELETONS, skin + ".json"), "w") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")


# ---------------------------------------------------------------------------------------------
# Body types


def biped(name, f, k, winged=False, hand=(20, -16), swing=38, arm_swing=1.0):
    """Two legs, two arms, a head, a back piece (wings, cape, quiver) and a tail; heroes, knights,
    goblins, the undead. The front hand carries `hand`, the weapon's bone, and `WeaponPos`, where
    shots start."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("hip", "root", 0, 30 * k)
    r.bone("legB", "hip", -9 * f * k, 0)
    r.bone("legF", "hip", 9 * f * k, 0)
    r.bone("body", "hip", 0, 0)
    r.bone("tail", "hip", -16 * f * k, 6 * k)
    r.bone("back", "body", -14 * f * k, 30 * k)
    r.bone("head", "body", 2 * f * k, 42 * k)
    r.bone("armB", "body", -15 * f * k, 34 * k)
    r.bone("armF", "body", 14 * f * k, 34 * k)
    r.bone("hand", "armF", hand[0] * f * k, hand[1] * k)
    r.bone("WeaponPos", "hand", 34 * f * k, 6 * k)
    for s, b in (("shadow", "root"), ("back", "back"), ("tail", "tail"), ("legB", "legB"), ("armB", "armB"),
                 ("body", "body"), ("legF", "legF"), ("head", "head"), ("weapon", "hand"), ("armF", "armF")):
        r.slot(s, b)
    biped_clips(r, winged, swing, arm_swing)
    return r


def biped_clips(r, winged, swing, arm_swing):
    """`swing` is how far the front arm winds up to strike (degrees); archers hold their arm still
    and only draw, so theirs is small, as is `arm_swing`, the share of the walk's arm swing."""
    f, k = r.f, r.k
    a = arm_swing
    flap = 14 if winged else 5
    c = r.clip("stand", 1.2, True)
    c.track("body", "scaleY", [(0, 1), (0.6, 0.965), (1.2, 1)])
    c.track("body", "scaleX", [(0, 1), (0.6, 1.02), (1.2, 1)])
    c.track("head", "y", [(0, 0), (0.6, -2 * k), (1.2, 0)])
    c.track("head", "rotation", [(0, 0), (0.6, 2 * f), (1.2, 0)])
    c.track("armF", "rotation", [(0, 0), (0.6, -4 * f), (1.2, 0)])
    c.track("armB", "rotation", [(0, 0), (0.6, 5 * f), (1.2, 0)])
    c.wave("back", "rotation", flap * 0.6 * f)
    c.wave("tail", "rotation", 10 * f, phase=1.0)

    c = r.clip("walk", 0.6, True)
    c.track("hip", "y", [(0, 0), (0.15, 5 * k), (0.3, 0), (0.45, 5 * k), (0.6, 0)])
    c.track("legF", "rotation", [(0, 24 * f), (0.3, -24 * f), (0.6, 24 * f)])
    c.track("legB", "rotation", [(0, -24 * f), (0.3, 24 * f), (0.6, -24 * f)])
    c.track("armF", "rotation", [(0, -12 * f * a), (0.3, 12 * f * a), (0.6, -12 * f * a)])
    c.track("armB", "rotation", [(0, 14 * f), (0.3, -14 * f), (0.6, 14 * f)])
    c.track("body", "rotation", [(0, -4 * f), (0.15, -6 * f), (0.3, -4 * f), (0.45, -6 * f), (0.6, -4 * f)])
    c.track("head", "rotation", [(0, 2 * f), (0.15, -1 * f), (0.3, 2 * f), (0.45, -1 * f), (0.6, 2 * f)])
    c.wave("back", "rotation", flap * f, cycles=2)
    c.wave("tail", "rotation", 14 * f, cycles=2, phase=1.2)

    c = r.clip("attack", 0.5, False, events=[(0.2, "shoot")])
    c.track("body", "rotation", [(0, 0), (0.14, 10 * f), (0.2, -8 * f), (0.5, 0)])
    c.track("body", "scaleY", [(0, 1), (0.14, 1.04), (0.2, 0.95), (0.5, 1)])
    c.track("hip", "x", [(0, 0), (0.14, -4 * f * k), (0.2, 7 * f * k), (0.5, 0)])
    c.track("armF", "rotation", [(0, 0), (0.14, swing * f), (0.2, -swing * 0.58 * f), (0.5, 0)])
    c.track("armB", "rotation", [(0, 0), (0.14, -20 * f), (0.2, 12 * f), (0.5, 0)])
    c.track("head", "rotation", [(0, 0), (0.14, 6 * f), (0.2, -6 * f), (0.5, 0)])
    c.track("hand", "scaleX", [(0, 1), (0.14, 0.95), (0.2, 1.12), (0.5, 1)])
    c.track("back", "rotation", [(0, 0), (0.14, flap * f), (0.2, -flap * f), (0.5, 0)])

    c = r.clip("beattack", 0.4, False)
    c.track("hip", "x", [(0, 0), (0.06, -8 * f * k), (0.4, 0)])
    c.track("body", "rotation", [(0, 0), (0.06, 12 * f), (0.4, 0)])
    c.track("body", "scaleX", [(0, 1), (0.06, 0.92), (0.4, 1)])
    c.track("body", "scaleY", [(0, 1), (0.06, 1.06), (0.4, 1)])
    c.track("head", "rotation", [(0, 0), (0.06, 10 * f), (0.4, 0)])
    c.track("armF", "rotation", [(0, 0), (0.06, 18 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])

    c = r.clip("fast", 0.36, True)
    c.track("hip", "y", [(0, 0), (0.09, 7 * k), (0.18, 0), (0.27, 7 * k), (0.36, 0)])
    c.track("body", "rotation", [(0, -12 * f), (0.18, -14 * f), (0.36, -12 * f)])
    c.track("legF", "rotation", [(0, 38 * f), (0.18, -38 * f), (0.36, 38 * f)])
    c.track("legB", "rotation", [(0, -38 * f), (0.18, 38 * f), (0.36, -38 * f)])
    c.track("armF", "rotation", [(0, -30 * f * a), (0.18, 30 * f * a), (0.36, -30 * f * a)])
    c.track("armB", "rotation", [(0, 30 * f), (0.18, -30 * f), (0.36, 30 * f)])
    c.track("head", "rotation", [(0, 4 * f), (0.36, 4 * f)])
    c.wave("back", "rotation", flap * 1.4 * f, cycles=2)
    c.wave("tail", "rotation", 20 * f, cycles=2, phase=1.2)


def blob(name, f, k):
    """A round body that hops on two little feet, with a top piece (cap, hat, crown) and a hand
    that may hold a wand; mushrooms, acorns, frostlings."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("footB", "root", -12 * f * k, 0)
    r.bone("footF", "root", 12 * f * k, 0)
    r.bone("body", "root", 0, 6 * k)
    r.bone("top", "body", 0, 52 * k)
    r.bone("hand", "body", 30 * f * k, 22 * k)
    r.bone("WeaponPos", "hand", 10 * f * k, 34 * k)
    for s, b in (("shadow", "root"), ("footB", "footB"), ("body", "body"), ("top", "top"), ("footF", "footF"),
                 ("weapon", "hand")):
        r.slot(s, b)
    c = r.clip("stand", 1.2, True)
    c.track("body", "scaleY", [(0, 1), (0.6, 0.94), (1.2, 1)])
    c.track("body", "scaleX", [(0, 1), (0.6, 1.04), (1.2, 1)])
    c.track("top", "y", [(0, 0), (0.6, -3 * k), (1.2, 0)])
    c.track("top", "rotation", [(0, 0), (0.6, 3 * f), (1.2, 0)])
    c.track("hand", "rotation", [(0, 0), (0.6, 6 * f), (1.2, 0)])
    c = r.clip("walk", 0.5, True)
    c.track("body", "y", [(0, 0), (0.2, 14 * k), (0.4, 0), (0.5, 0)])
    c.track("body", "scaleY", [(0, 0.9), (0.1, 1.06), (0.36, 1.02), (0.42, 0.88), (0.5, 0.9)])
    c.track("body", "scaleX", [(0, 1.08), (0.1, 0.96), (0.36, 0.98), (0.42, 1.1), (0.5, 1.08)])
    c.track("body", "rotation", [(0, -4 * f), (0.2, 4 * f), (0.4, -4 * f), (0.5, -4 * f)])
    c.track("footF", "x", [(0, 0), (0.2, 6 * f * k), (0.4, 0), (0.5, 0)])
    c.track("footF", "y", [(0, 0), (0.2, 6 * k), (0.4, 0), (0.5, 0)])
    c.track("footB", "y", [(0, 0), (0.25, 8 * k), (0.45, 0), (0.5, 0)])
    c.track("top", "rotation", [(0, 4 * f), (0.25, -6 * f), (0.5, 4 * f)])
    c = r.clip("attack", 0.5, False, events=[(0.2, "shoot")])
    c.track("body", "x", [(0, 0), (0.14, -6 * f * k), (0.2, 14 * f * k), (0.5, 0)])
    c.track("body", "rotation", [(0, 0), (0.14, 12 * f), (0.2, -14 * f), (0.5, 0)])
    c.track("body", "scaleX", [(0, 1), (0.14, 0.9), (0.2, 1.12), (0.5, 1)])
    c.track("body", "scaleY", [(0, 1), (0.14, 1.1), (0.2, 0.9), (0.5, 1)])
    c.track("hand", "rotation", [(0, 0), (0.14, 40 * f), (0.2, -30 * f), (0.5, 0)])
    c.track("top", "rotation", [(0, 0), (0.14, 8 * f), (0.2, -10 * f), (0.5, 0)])
    c = r.clip("beattack", 0.4, False)
    c.track("body", "x", [(0, 0), (0.06, -9 * f * k), (0.4, 0)])
    c.track("body", "scaleX", [(0, 1), (0.06, 0.86), (0.4, 1)])
    c.track("body", "scaleY", [(0, 1), (0.06, 1.1), (0.4, 1)])
    c.track("top", "rotation", [(0, 0), (0.06, 14 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])
    c = r.clip("fast", 0.3, True)
    c.track("body", "y", [(0, 0), (0.12, 10 * k), (0.24, 0), (0.3, 0)])
    c.track("body", "rotation", [(0, -10 * f), (0.3, -10 * f)])
    c.track("body", "scaleY", [(0, 0.9), (0.08, 1.06), (0.26, 0.9), (0.3, 0.9)])
    c.track("footF", "x", [(0, 0), (0.12, 8 * f * k), (0.24, 0), (0.3, 0)])
    c.track("footB", "x", [(0, 0), (0.15, -8 * f * k), (0.27, 0), (0.3, 0)])
    return r


def floater(name, f, k, lift=44):
    """A body that hovers above its shadow, with arms and a trailing back piece (robes, a broom, a
    lamp's smoke); ghosts, the lich, the witch, the lamp."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("body", "root", 0, lift * k)
    r.bone("back", "body", -16 * f * k, 20 * k)
    r.bone("head", "body", 2 * f * k, 40 * k)
    r.bone("armB", "body", -16 * f * k, 32 * k)
    r.bone("armF", "body", 16 * f * k, 32 * k)
    r.bone("hand", "armF", 18 * f * k, -14 * k)
    r.bone("WeaponPos", "hand", 8 * f * k, 40 * k)
    for s, b in (("shadow", "root"), ("back", "back"), ("armB", "armB"), ("body", "body"), ("head", "head"),
                 ("weapon", "hand"), ("armF", "armF")):
        r.slot(s, b)
    c = r.clip("stand", 1.6, True)
    c.wave("body", "y", 6 * k)
    c.wave("body", "rotation", 2 * f, phase=0.7)
    c.wave("back", "rotation", 8 * f, phase=1.2)
    c.wave("head", "rotation", 3 * f, phase=0.4)
    c.wave("armF", "rotation", 6 * f, phase=0.9)
    c.wave("armB", "rotation", -6 * f, phase=0.9)
    c = r.clip("walk", 0.8, True)
    c.wave("body", "y", 8 * k)
    c.track("body", "rotation", [(0, -8 * f), (0.4, -10 * f), (0.8, -8 * f)])
    c.wave("back", "rotation", 14 * f, cycles=2, phase=1.2)
    c.wave("armF", "rotation", 10 * f, phase=0.9)
    c.wave("armB", "rotation", -10 * f, phase=0.9)
    c = r.clip("attack", 0.6, False, events=[(0.26, "shoot")])
    c.track("body", "rotation", [(0, 0), (0.18, 10 * f), (0.26, -10 * f), (0.6, 0)])
    c.track("body", "y", [(0, 0), (0.18, 10 * k), (0.26, -4 * k), (0.6, 0)])
    c.track("armF", "rotation", [(0, 0), (0.18, 70 * f), (0.26, -30 * f), (0.6, 0)])
    c.track("armB", "rotation", [(0, 0), (0.18, -40 * f), (0.26, 10 * f), (0.6, 0)])
    c.track("head", "rotation", [(0, 0), (0.18, 8 * f), (0.26, -8 * f), (0.6, 0)])
    c.track("back", "rotation", [(0, 0), (0.18, 14 * f), (0.26, -10 * f), (0.6, 0)])
    c = r.clip("beattack", 0.4, False)
    c.track("body", "x", [(0, 0), (0.06, -10 * f * k), (0.4, 0)])
    c.track("body", "rotation", [(0, 0), (0.06, 14 * f), (0.4, 0)])
    c.track("head", "rotation", [(0, 0), (0.06, 10 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])
    c = r.clip("fast", 0.5, True)
    c.wave("body", "y", 6 * k, cycles=2)
    c.track("body", "rotation", [(0, -16 * f), (0.5, -16 * f)])
    c.wave("back", "rotation", 20 * f, cycles=2, phase=1.2)
    c.track("armF", "rotation", [(0, 20 * f), (0.5, 20 * f)])
    c.track("armB", "rotation", [(0, 24 * f), (0.5, 24 * f)])
    return r


def quad(name, f, k, winged=False):
    """Four legs, a head in front and a tail behind; hedgehogs, scorpions, the dragon."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("body", "root", 0, 26 * k)
    r.bone("legBB", "body", -22 * f * k, -4 * k)
    r.bone("legFB", "body", 16 * f * k, -4 * k)
    r.bone("legBF", "body", -14 * f * k, -6 * k)
    r.bone("legFF", "body", 24 * f * k, -6 * k)
    r.bone("tail", "body", -30 * f * k, 12 * k)
    r.bone("head", "body", 34 * f * k, 14 * k)
    r.bone("WeaponPos", "head", 30 * f * k, 4 * k)
    slots = [("shadow", "root"), ("legBB", "legBB"), ("legFB", "legFB")]
    if winged:
        r.bone("wingB", "body", -4 * f * k, 30 * k)
        r.bone("wingF", "body", 14 * f * k, 26 * k, rotation=-12 * f)
        slots.insert(1, ("wingB", "wingB"))
    slots += [("tail", "tail"), ("body", "body"), ("legBF", "legBF"), ("legFF", "legFF"), ("head", "head")]
    if winged:
        slots.append(("wingF", "wingF"))
    for s, b in slots:
        r.slot(s, b)
    c = r.clip("stand", 1.2, True)
    c.track("body", "scaleY", [(0, 1), (0.6, 0.96), (1.2, 1)])
    c.track("head", "rotation", [(0, 0), (0.6, -4 * f), (1.2, 0)])
    c.wave("tail", "rotation", 8 * f)
    if winged:
        c.wave("wingB", "rotation", 8 * f)
        c.wave("wingF", "rotation", 10 * f, phase=0.3)
    c = r.clip("walk", 0.5, True)
    c.track("body", "y", [(0, 0), (0.125, 3 * k), (0.25, 0), (0.375, 3 * k), (0.5, 0)])
    for leg, ph in (("legFF", 1), ("legBB", 1), ("legFB", -1), ("legBF", -1)):
        c.track(leg, "rotation", [(0, 22 * f * ph), (0.25, -22 * f * ph), (0.5, 22 * f * ph)])
    c.wave("tail", "rotation", 12 * f, cycles=2)
    c.wave("head", "rotation", 3 * f, cycles=2, phase=0.5)
    if winged:
        c.wave("wingB", "rotation", 16 * f)
        c.wave("wingF", "rotation", 20 * f, phase=0.3)
    c = r.clip("attack", 0.5, False, events=[(0.2, "shoot")])
    c.track("body", "x", [(0, 0), (0.14, -6 * f * k), (0.2, 10 * f * k), (0.5, 0)])
    c.track("body", "rotation", [(0, 0), (0.14, 6 * f), (0.2, -6 * f), (0.5, 0)])
    c.track("head", "rotation", [(0, 0), (0.14, 16 * f), (0.2, -18 * f), (0.5, 0)])
    c.track("head", "x", [(0, 0), (0.14, -4 * f * k), (0.2, 10 * f * k), (0.5, 0)])
    c.track("tail", "rotation", [(0, 0), (0.14, -30 * f), (0.2, 20 * f), (0.5, 0)])
    if winged:
        c.track("wingB", "rotation", [(0, 0), (0.14, 30 * f), (0.2, -20 * f), (0.5, 0)])
        c.track("wingF", "rotation", [(0, 0), (0.14, 34 * f), (0.2, -24 * f), (0.5, 0)])
    c = r.clip("beattack", 0.4, False)
    c.track("body", "x", [(0, 0), (0.06, -10 * f * k), (0.4, 0)])
    c.track("body", "rotation", [(0, 0), (0.06, 8 * f), (0.4, 0)])
    c.track("head", "rotation", [(0, 0), (0.06, 14 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])
    c = r.clip("fast", 0.3, True)
    c.track("body", "y", [(0, 0), (0.075, 5 * k), (0.15, 0), (0.225, 5 * k), (0.3, 0)])
    c.track("body", "rotation", [(0, -5 * f), (0.3, -5 * f)])
    for leg, ph in (("legFF", 1), ("legBB", 1), ("legFB", -1), ("legBF", -1)):
        c.track(leg, "rotation", [(0, 34 * f * ph), (0.15, -34 * f * ph), (0.3, 34 * f * ph)])
    c.wave("tail", "rotation", 16 * f, cycles=2)
    if winged:
        c.wave("wingB", "rotation", 24 * f, cycles=2)
        c.wave("wingF", "rotation", 28 * f, cycles=2, phase=0.3)
    return r


def bird(name, f, k):
    """A body that flies on two wings, with a head that turns; the owl."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("body", "root", 0, 50 * k)
    r.bone("wingB", "body", -8 * f * k, 30 * k)
    r.bone("wingF", "body", -2 * f * k, 26 * k)
    r.bone("head", "body", 2 * f * k, 36 * k)
    r.bone("WeaponPos", "head", 26 * f * k, 20 * k)
    for s, b in (("shadow", "root"), ("wingB", "wingB"), ("body", "body"), ("head", "head"), ("wingF", "wingF")):
        r.slot(s, b)
    c = r.clip("stand", 0.8, True)
    c.wave("body", "y", 5 * k)
    c.wave("wingB", "rotation", 24, cycles=2)
    c.wave("wingF", "rotation", -28, cycles=2)
    c.wave("head", "rotation", 4 * f, phase=1.0)
    c = r.clip("walk", 0.5, True)
    c.wave("body", "y", 6 * k)
    c.track("body", "rotation", [(0, -6 * f), (0.5, -6 * f)])
    c.wave("wingB", "rotation", 30, cycles=2)
    c.wave("wingF", "rotation", -34, cycles=2)
    c = r.clip("attack", 0.5, False, events=[(0.2, "shoot")])
    c.track("body", "rotation", [(0, 0), (0.14, 10 * f), (0.2, -10 * f), (0.5, 0)])
    c.track("head", "rotation", [(0, 0), (0.14, 10 * f), (0.2, -14 * f), (0.5, 0)])
    c.track("head", "x", [(0, 0), (0.14, -4 * f * k), (0.2, 8 * f * k), (0.5, 0)])
    c.track("wingB", "rotation", [(0, 0), (0.14, 40), (0.2, -20), (0.5, 0)])
    c.track("wingF", "rotation", [(0, 0), (0.14, -44), (0.2, 24), (0.5, 0)])
    c = r.clip("beattack", 0.4, False)
    c.track("body", "x", [(0, 0), (0.06, -10 * f * k), (0.4, 0)])
    c.track("body", "rotation", [(0, 0), (0.06, 14 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])
    c = r.clip("fast", 0.3, True)
    c.wave("body", "y", 4 * k, cycles=2)
    c.track("body", "rotation", [(0, -14 * f), (0.3, -14 * f)])
    c.wave("wingB", "rotation", 34, cycles=2)
    c.wave("wingF", "rotation", -38, cycles=2)
    return r


def worm(name, f, k, segments=4):
    """A worm that rears out of a mound of sand: a chain of segments and a head with a jaw."""
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    parent = "root"
    for i in range(segments):
        r.bone(f"seg{i}", parent, 0 if i == 0 else 5 * f * k, 8 * k if i == 0 else 26 * k)
        parent = f"seg{i}"
    r.bone("head", parent, 6 * f * k, 28 * k)
    r.bone("jaw", "head", 10 * f * k, -6 * k)
    r.bone("WeaponPos", "head", 40 * f * k, 4 * k)
    r.slot("shadow", "root")
    for i in range(segments):
        r.slot(f"seg{i}", f"seg{i}")
    r.slot("jaw", "jaw")
    r.slot("head", "head")
    r.slot("mound", "root")
    segs = [f"seg{i}" for i in range(1, segments)]
    c = r.clip("stand", 1.6, True)
    for i, s in enumerate(segs):
        c.wave(s, "rotation", 4 * f, phase=i * 0.8)
    c.wave("head", "rotation", 5 * f, phase=2.4)
    c.wave("jaw", "rotation", 6 * f, cycles=2)
    c = r.clip("walk", 0.8, True)
    for i, s in enumerate(segs):
        c.wave(s, "rotation", 8 * f, phase=i * 0.9)
    c.wave("seg0", "y", 4 * k, cycles=2)
    c.wave("head", "rotation", 6 * f, phase=2.7)
    c = r.clip("attack", 0.6, False, events=[(0.26, "shoot")])
    for s in segs:
        c.track(s, "rotation", [(0, 0), (0.18, 10 * f), (0.26, -12 * f), (0.6, 0)])
    c.track("head", "rotation", [(0, 0), (0.18, 20 * f), (0.26, -20 * f), (0.6, 0)])
    c.track("jaw", "rotation", [(0, 0), (0.18, 30 * f), (0.26, -6 * f), (0.6, 0)])
    c = r.clip("beattack", 0.4, False)
    for s in segs:
        c.track(s, "rotation", [(0, 0), (0.06, 6 * f), (0.4, 0)])
    c.track("head", "rotation", [(0, 0), (0.06, 12 * f), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s not in ("shadow", "mound")])
    c = r.clip("fast", 0.4, True)
    for i, s in enumerate(segs):
        c.wave(s, "rotation", 10 * f, cycles=1, phase=i * 1.0)
    c.wave("head", "rotation", 8 * f, phase=3.0)
    return r


def pet(name, k=1.0, hover=0):
    """A small flyer that rides beside the hero: a body with the face, two wings and a top piece.
    Its origin is its slot beside the hero; the shadow lies on the road below."""
    f = 1
    r = Rig(name, f, k)
    r.bone("root", None, 0, 0)
    r.bone("ground", "root", 0, -118)
    r.bone("body", "root", 0, hover)
    r.bone("wingB", "body", -14, 8)
    r.bone("wingF", "body", 12, 6)
    r.bone("top", "body", 0, 30)
    r.bone("WeaponPos", "body", 30, 0)
    for s, b in (("shadow", "ground"), ("wingB", "wingB"), ("body", "body"), ("top", "top"), ("wingF", "wingF")):
        r.slot(s, b)
    c = r.clip("stand", 1.0, True)
    c.wave("body", "y", 6)
    c.wave("body", "rotation", 3, phase=0.8)
    c.wave("wingB", "rotation", 26, cycles=2)
    c.wave("wingF", "rotation", -30, cycles=2)
    c.wave("top", "rotation", 4, phase=1.5)
    c.wave("ground", "scaleX", 0.08, base=1.0, phase=3.14)
    c = r.clip("walk", 0.6, True)
    c.wave("body", "y", 7)
    c.track("body", "rotation", [(0, -6), (0.6, -6)])
    c.wave("wingB", "rotation", 30, cycles=2)
    c.wave("wingF", "rotation", -34, cycles=2)
    c.wave("top", "rotation", 6, phase=1.5)
    c = r.clip("attack", 0.4, False, events=[(0.16, "shoot")])
    c.track("body", "x", [(0, 0), (0.1, -6), (0.16, 10), (0.4, 0)])
    c.track("body", "scaleX", [(0, 1), (0.1, 0.9), (0.16, 1.12), (0.4, 1)])
    c.track("body", "scaleY", [(0, 1), (0.1, 1.1), (0.16, 0.92), (0.4, 1)])
    c.track("wingB", "rotation", [(0, 0), (0.1, 30), (0.16, -20), (0.4, 0)])
    c.track("wingF", "rotation", [(0, 0), (0.1, -34), (0.16, 24), (0.4, 0)])
    c = r.clip("beattack", 0.4, False)
    c.track("body", "x", [(0, 0), (0.06, -8), (0.4, 0)])
    c.track("body", "rotation", [(0, 0), (0.06, 14), (0.4, 0)])
    c.flash([s for s in r.slot_names() if s != "shadow"])
    c = r.clip("fast", 0.3, True)
    c.wave("body", "y", 4, cycles=2)
    c.track("body", "rotation", [(0, -14), (0.3, -14)])
    c.wave("wingB", "rotation", 34, cycles=2)
    c.wave("wingF", "rotation", -38, cycles=2)
    return r


def still(name):
    """A target that does not move of itself (the goblin house has no skin; this is for props)."""
    r = Rig(name, 1, 1)
    r.bone("root", None, 0, 0)
    r.bone("body", "root", 0, 0)
    r.slot("shadow", "root")
    r.slot("body", "body")
    for n in ("stand", "walk", "attack", "beattack", "fast"):
        c = r.clip(n, 0.4, n in ("stand", "walk", "fast"))
        if n == "beattack":
            c.track("body", "scaleX", [(0, 1), (0.06, 0.95), (0.4, 1)])
            c.flash(["body"])
        else:
            c.track("body", "scaleY", [(0, 1), (0.4, 1)])
    return r


# ---------------------------------------------------------------------------------------------
# Posing


def sample(keys, channel, t, fallback):
    ks = [k for k in keys if channel in k]
    if not ks:
        return fallback
    if t <= ks[0]["t"]:
        return ks[0][channel]
    if t >= ks[-1]["t"]:
        return ks[-1][channel]
    for a, b in zip(ks, ks[1:]):
        if a["t"] <= t <= b["t"]:
            span = b["t"] - a["t"]
            u = 0 if span <= 0 else (t - a["t"]) / span
            e = b.get("ease")
            if e == "in":
                u = u * u
            elif e == "out":
                u = 1 - (1 - u) * (1 - u)
            elif e == "inout":
                u = 2 * u * u if u < 0.5 else 1 - 2 * (1 - u) * (1 - u)
            elif e == "step":
                u = 0
            return a[channel] + (b[channel] - a[channel]) * u
    return fallback


def pose(rig_json, clip=None, t=0.0):
    """World matrices (a, b, c, d, e, f) of every bone, y up, as the engine composes them."""
    clips = rig_json["clips"]
    c = clips.get(clip) if clip else None
    world = {}
    for b in rig_json["bones"]:
        x, y = b.get("x", 0), b.get("y", 0)
        rot = b.get("rotation", 0)
        sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
        if c and b["name"] in c["bones"]:
            keys = c["bones"][b["name"]]
            x += sample(keys, "x", t, 0)
            y += sample(keys, "y", t, 0)
            rot += sample(keys, "rotation", t, 0)
            sx *= sample(keys, "scaleX", t, 1)
            sy *= sample(keys, "scaleY", t, 1)
        a = math.radians(rot)
        m = (math.cos(a) * sx, math.sin(a) * sx, -math.sin(a) * sy, math.cos(a) * sy, x, y)
        if "parent" in b:
            m = mul(world[b["parent"]], m)
        world[b["name"]] = m
    return world


def mul(p, q):
    a1, b1, c1, d1, e1, f1 = p
    a2, b2, c2, d2, e2, f2 = q
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)


def svg_matrix(m):
    """A y-up world matrix as an SVG transform for markup drawn y down."""
    a, b, c, d, e, f = m
    return f"matrix({fmt(a)} {fmt(-b)} {fmt(-c)} {fmt(d)} {fmt(e)} {fmt(-f)})"


def compose(rig, parts, clip=None, t=0.0, skip=()):
    """Markup of a whole figure (feet at the origin, y down) from part markup drawn around bones."""
    rj = rig.to_json() if isinstance(rig, Rig) else rig
    world = pose(rj, clip, t)
    out = []
    for s in rj["slots"]:
        if s["name"] in parts and s["name"] not in skip:
            out.append(f'<g transform="{svg_matrix(world[s["bone"]])}">{parts[s["name"]]}</g>')
    return "".join(out)
