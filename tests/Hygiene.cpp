// After every test, objects made during it and kept by nobody are given back, as a frame's end would.

#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

struct DrainAfterEachTest : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::drainAutoreleasePool(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return true;
}();

}  // namespace
