/*
 * Serves the time and the seed from a replaceable source, falling back to the system clock.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

namespace {
std::function<int64_t()>& clockSource() {
    static std::function<int64_t()> source;
    return source;
}
bool gFixedSeed = false;
uint32_t gSeed = 0;
}  // namespace

int64_t now() {
    if (auto& source = clockSource()) return source();
    return static_cast<int64_t>(std::time(nullptr));
}

void setClock(std::function<int64_t()> clock) { clockSource() = std::move(clock); }

// On the system clock, two calls within the same second give the same seed.
uint32_t randomSeed() { return gFixedSeed ? gSeed : static_cast<uint32_t>(now()); }

void setFixedSeed(bool fixed, uint32_t seed) {
    gFixedSeed = fixed;
    gSeed = seed;
}

}  // namespace engine
