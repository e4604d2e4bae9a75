"""The rigging kit: a character as bones, slots of separately drawn parts, and keyframed animations.

A rig is described in its drawing's own coordinates, as the board pictures are: SVG units, y down, each
part drawn where it sits in the whole figure. A bone is named by its pivot in those coordinates (bones
are unturned in the setup pose), and a part hangs on a bone of a slot. The build step renders the parts,
packs them and writes the skeleton JSON and atlas (docs/assets.md, "Skeletons"), converting on the way
to the skeleton's units: the game shows a skeleton at a node `scale` and `origin`, so a skeleton unit is
a viewer unit divided by the scale, y up, angles counter-clockwise.

    rig = Rig("cjl", scale=0.23, origin=(0, 20))
    rig.bone("body", at=(0, 0))
    rig.slot("body", "body", body_drawing)
    idle = rig.animation("idle", 4)
    idle.scale("body", (0, 1, 1), (2, 1.02, 0.98), (4, 1, 1))
"""

import math
from dataclasses import dataclass, field

# How a value goes from one key to the next unless a key says otherwise.
SMOOTH = "sine-in-out"


@dataclass
class Attachment:
    drawing: object  # SVG pieces in drawing coordinates, or None for an invisible box
    box: tuple = None  # for an invisible box: x, y, width, height in drawing coordinates
    shift: tuple = (0, 0)  # moves the picture from where it was drawn, drawing units
    fit: tuple = None  # stretches the picture over this x, y, width, height instead


@dataclass
class Slot:
    name: str
    bone: str
    attachments: dict  # name -> Attachment
    show: str = None  # the setup pose's attachment
    blend: str = "normal"
    colour: str = None


@dataclass
class Bone:
    name: str
    parent: str
    at: tuple  # pivot in drawing coordinates


@dataclass
class Animation:
    """Timelines keyed in drawing terms: degrees clockwise, moves in drawing units, y down."""

    name: str
    duration: float
    bones: dict = field(default_factory=dict)  # bone -> channel -> [keys]
    slots: dict = field(default_factory=dict)  # slot -> channel -> [keys]

    def _keys(self, table, owner, channel, keys):
        """Adds keys to a timeline; a key at the time of an earlier one replaces it."""
        timeline = {round(k[0], 4): k for k in table.setdefault(owner, {}).get(channel, [])}
        timeline.update({round(k[0], 4): k for k in keys})
        table[owner][channel] = [timeline[t] for t in sorted(timeline)]
        return self

    def rotate(self, bone, *keys):
        """Keys (t, degrees[, easing]), clockwise, added to the setup pose."""
        return self._keys(self.bones, bone, "rotate", keys)

    def move(self, bone, *keys):
        """Keys (t, dx, dy[, easing]) in drawing units, added to the setup pose."""
        return self._keys(self.bones, bone, "translate", keys)

    def scale(self, bone, *keys):
        """Keys (t, sx, sy[, easing]), multiplying the setup pose."""
        return self._keys(self.bones, bone, "scale", keys)

    def show(self, slot, *keys):
        """Keys (t, attachment or None): what a slot shows from then on."""
        return self._keys(self.slots, slot, "attachment", keys)

    def alpha(self, slot, *keys):
        """Keys (t, 0..1[, easing])."""
        return self._keys(self.slots, slot, "alpha", keys)

    def colour(self, slot, *keys):
        """Keys (t, "#rrggbbaa"[, easing]): a tint over the slot's pictures."""
        return self._keys(self.slots, slot, "color", keys)

    # Loops that close on themselves: every helper keys t = 0 and t = duration alike.

    def swing(self, bone, channel, low, high, period, phase=0.0):
        """A value rocking between `low` and `high` once every `period` seconds; `phase` is a share of it.

        `channel` is "rotate" (numbers), "move" or "scale" (pairs). The duration must hold whole periods."""
        def value(t):
            k = (1 - math.cos(2 * math.pi * (t / period + phase))) / 2
            if isinstance(low, tuple):
                return tuple(a + (b - a) * k for a, b in zip(low, high))
            return (low + (high - low) * k,)

        times = {0.0, self.duration}
        # The turning points, where sine easing meets itself smoothly.
        n = -math.floor(phase * 2) - 1
        while True:
            t = (n / 2 - phase) * period
            if t > self.duration + 1e-6:
                break
            if t > 1e-6 and t < self.duration - 1e-6:
                times.add(round(t, 4))
            n += 1
        keys = [(t, *value(t), SMOOTH) for t in sorted(times)]
        getattr(self, channel)(bone, *keys)
        return self

    def blink(self, slot, times, closed="closed", length=0.14):
        """Eyes shut for a moment at each time."""
        keys = [(0, None)]
        for t in times:
            keys += [(t, closed), (t + length, None)]
        return self.show(slot, *keys)


class Rig:
    def __init__(self, name, *, scale=1.0, origin=(0, 0), zoom=1.0, density=1.0, room=(-200, -320, 400, 420),
                 mipmaps=True):
        """`name` is the skeleton's asset name under spine/. The game shows it at `scale`, standing at `origin`
        (viewer units, y down, from its parent's origin); a drawing unit is `zoom` viewer units; parts are
        rendered at `density` pixels for each viewer unit, within `room` (drawing coordinates). A rig that
        fills the screen and is never seen small goes without `mipmaps`, a third of its pages' memory."""
        self.name, self.scale, self.origin, self.zoom, self.density, self.room = name, scale, origin, zoom, density, room
        self.mipmaps = mipmaps
        self.bones = {"root": Bone("root", None, (origin[0] / zoom, origin[1] / zoom))}
        self.slots = []
        self.animations = {}

    def bone(self, name, parent="root", at=None):
        """A bone turning about `at` (drawing coordinates; by default its parent's pivot)."""
        assert name not in self.bones and parent in self.bones, (self.name, name)
        self.bones[name] = Bone(name, parent, at if at is not None else self.bones[parent].at)
        return name

    def slot(self, name, bone, *pieces, blend="normal", colour=None, show=0, shift=(0, 0), fit=None, **named):
        """A slot on `bone`. The pieces make one picture named after the slot; `named` pictures are further
        attachments called after their keyword. `show` picks the setup pose's attachment by position or name;
        None shows nothing. `shift` moves the pictures from where they were drawn (so one picture can be
        shown in many places); `fit` stretches them over a box (a flat colour drawn small, shown large)."""
        assert bone in self.bones, (self.name, bone)
        attachments = {}
        if pieces:
            attachments[name] = Attachment(list(pieces), shift=shift, fit=fit)
        for key, drawing in named.items():
            attachments[key] = Attachment(drawing, shift=shift, fit=fit)
        if isinstance(show, int):
            show = list(attachments)[show] if attachments else None
        self.slots.append(Slot(name, bone, attachments, show, blend, colour))
        return name

    def touch(self, box, bone="root", name="touch"):
        """The invisible slot that touches are tested against: `box` is x, y, width, height in drawing coordinates."""
        self.slots.append(Slot(name, bone, {name: Attachment(None, box)}, name))
        return name

    def animation(self, name, duration):
        self.animations[name] = Animation(name, duration)
        return self.animations[name]

    # Conversion to skeleton units

    def units(self, dx, dy):
        """A step in drawing units as skeleton units, y up."""
        k = self.zoom / self.scale
        return dx * k, -dy * k

    def local(self, bone):
        b = self.bones[bone]
        if b.parent is None:
            return 0.0, 0.0
        p = self.bones[b.parent]
        return self.units(b.at[0] - p.at[0], b.at[1] - p.at[1])
