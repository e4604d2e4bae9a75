"""What a drawing module hands to the asset build: a list `PICTURES` of `Picture`."""

from dataclasses import dataclass
from typing import Optional

# Room for anything that stands on the board, with the origin at the centre of its cell.
CELL_ROOM = (-160, -300, 320, 400)
# A castle's origin is the centre of its four cells, a diamond of 400 x 242.
CASTLE_ROOM = (-260, -440, 520, 600)


@dataclass(frozen=True)
class Picture:
    names: tuple  # the frames that show these pixels; the first one chooses the sheet
    drawing: object
    box: tuple = CELL_ROOM  # x, y, width, height of the drawing's space
    tight: bool = True  # the frame is just the drawn part of the box, and a placement template keeps the origin
    density: float = 1  # pixels for each unit
    insets: Optional[tuple] = None  # left, top, right, bottom: the borders that don't stretch


def centred(name, width, height, drawing, **options):
    """A frame of a fixed size with the drawing's origin in its middle."""
    return Picture((name,), drawing, (-width / 2, -height / 2, width, height), tight=False, **options)


def theme(index, animal, *, producers, keys, houses, trees, food):
    """An animal's pictures under their board and dialog names.

    Each chain is (the word in its dialog names, its drawings by level). The last house is the castle.
    """
    def chain(board_word, dialog_word, drawings, last_room=CELL_ROOM):
        return [Picture((f"merge/images/atlas/{index}/{animal}{board_word}_{level}.png",
                         f"merge/images/atlas_ui/{index}/UI_pic_{dialog_word}_{level}.png"),
                        drawing, last_room if level == len(drawings) else CELL_ROOM)
                for level, drawing in enumerate(drawings, 1)]

    tree_word, stages = trees
    return (chain("Resource", *producers) + chain("Unlock", *keys) + chain("House", *houses, CASTLE_ROOM)
            + chain("Food", tree_word, [*stages, food]))
