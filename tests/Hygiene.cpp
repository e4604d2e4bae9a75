// Every test runs without a display or a sound card, and after each one the objects made during it and
// kept by nobody are given back, as a frame's end would.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Object.h"

namespace {

struct DrainAfterEachTest : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::drainAutoreleasePool(); }
};

const bool registered = [] {
    // Unless the caller chose otherwise: an offscreen GLES surface and a silent sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return true;
}();

}  // namespace
