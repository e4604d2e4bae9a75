#pragma once
// The real game, launched in this process as the play tool launches it (offscreen, simulated clock), on a
// late game made by LateBoard, brought to the main island; and its frames, timed in two parts.

#include <chrono>
#include <memory>
#include <string>

#include "Driver.h"
#include "LateBoard.h"
#include "engine/core/Types.h"

class MergeBoardBase;

namespace bench {

/// One frame's time in milliseconds: the game's own work (the tick, and draw() up to its return: the
/// tree walk, culling and batching) and the rasteriser's (its vertex and setup work inside the draw
/// calls, and what glFinish then waits for).
struct FrameTime {
    double work = 0, raster = 0;
    double submit = 0;  // the draw calls' part of `raster`
    double whole() const { return work + raster; }
};

class Session {
public:
    /// Launches on the game and goes from the login to the island; `java` runs the Java side as a player's
    /// game has it. On failure `error` says why and the session is not running.
    Session(const LateGame& game, bool java, std::string* error);
    ~Session();
    bool running() const { return running_; }

    /// One frame: a tick of 1/60 s on the game's clock, a draw, and glFinish.
    FrameTime frame();
    /// The longest frame of the island's entry, from the tap on the splash's play button until the
    /// island has taken over: the frame that builds it.
    double islandBuildMs() const { return islandBuildMs_; }

    MergeBoardBase* board() const;
    /// Puts the board's view at a content offset, as a pan of the scroll layer does.
    void viewAt(engine::Vec2 offset);
    int lastDrawCalls() const;
    play::Driver& driver() { return *driver_; }

private:
    std::unique_ptr<play::Driver> driver_;
    bool running_ = false;
    double islandBuildMs_ = 0;
};

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace bench
