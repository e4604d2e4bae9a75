#pragma once
// Where a floating bubble goes when it joins the board or is sent somewhere: onto its target when that
// lies over the island, else half a cell above the cell near the target that keeps it farthest from the
// other bubbles, so that bubbles land near where they come from without piling up.

#include "engine/core/Types.h"
#include "pro/List.h"

/// Cells the ring search around a bubble's target gathers at least (it finishes its ring, so up to 20).
inline constexpr int BUBBLE_SPOT_CANDIDATES = 17;
/// The score of every spot while no other bubble floats: beyond any distance a board has.
inline constexpr float BUBBLE_SPOT_ALONE = 100000000.0f;

/// The squared distance from a spot to the nearest of the other bubbles; BUBBLE_SPOT_ALONE without any.
float bubbleSpotScore(engine::Vec2 spot, const pro::List<engine::Vec2>& others);
/// The spot with the highest score, the first of equals (the search's nearest); -1 when there is none.
int pickBubbleSpot(const pro::List<engine::Vec2>& spots, const pro::List<engine::Vec2>& others);
