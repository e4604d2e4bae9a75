#pragma once
// The timeline block of a layout file: its duration, named animations and keyframe tracks
// (docs/assets.md). For the layout files' reader; code plays timelines through LayoutLoader.

#include <string>

#include "engine/layout/LayoutValue.h"
#include "engine/layout/Timeline.h"

namespace engine {

/// Reads a `timeline { ... }` block of `file` (whose directory is `dir`, for the paths of sprite frames)
/// into `out`. Trouble is loud, by file and line; false when any of the block was broken.
bool readLayoutTimeline(const std::string& file, const std::string& dir, const LayoutEntry& block, TimelineData& out);

/// Completes a timeline as read: its duration covers every key and animation, and its events stand in
/// frame order.
void finishLayoutTimeline(TimelineData& t);

}  // namespace engine
