#pragma once
// Guidance on a board: what the tutorial lets a touch pick, which the board holds (MergeBoardBase::guidance),
// and what both boards' hints share: arrows over items, the busy work that finishes first, and the end of a
// drag whose glass goes away.

#include "engine/core/Object.h"
#include "pro/IntVec2.h"
#include "pro/List.h"

namespace engine {
class Node;
}
class MergeBoardBase;
class MergeItem;

/// Set by the tutorial's steps (BoardTutorial.cpp) and read by the touch code while the tutorial runs.
struct BoardGuidance {
    /// The one item that may be picked; none: any item on an allowed position.
    engine::WeakRef<MergeItem> designatedItem;
    /// The grid positions whose items may be picked and dropped on.
    pro::List<pro::IntVec2> allowedPositions;
};

namespace board_guidance {

/// The arrow layout, looping from its first frame, and its scale on the moving layer.
inline constexpr const char* ARROW_LAYOUT = "merge/effects/arrow.csb";
inline constexpr float ARROW_SCALE = 0.67f;
/// Hand and arrows stand above the flying items of the moving layer.
inline constexpr int GUIDE_Z = 1;

/// The two arrows over an item: the tutorial's, which points at a standing animal's head, and the plain hint.
enum class ArrowKind { TUTORIAL, PLAIN };
/// Board units an arrow stands above the centre of an item's cell, by the item's type.
float arrowLift(int type, ArrowKind arrow);

/// A new looping arrow on the board's moving layer; null when its layout is missing.
engine::Node* addArrow(MergeBoardBase& board);
/// A new arrow over the item at pos (the plain lift) that removes itself after seconds.
void showArrow(MergeBoardBase& board, const pro::IntVec2& pos, float seconds);
/// Forgets the drag when the glass that goes is the dragged item.
void endGlassDrag(MergeBoardBase& board, const MergeItem* glass);
/// Of the producers collecting and the houses building on active cells, the one with the least time
/// left (the first in grid order among equals); null when none works.
MergeItem* firstFinishingWork(MergeBoardBase& board);
/// An arrow for 2 s over firstFinishingWork and a 1-s slide of the view to it; nothing without one.
void pointAtFirstWork(MergeBoardBase& board);

}  // namespace board_guidance
