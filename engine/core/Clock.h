#pragma once
// The calendar clock and the random seed: one source each, which a test or the play driver can set,
// so that hours of play run in seconds and a run can be repeated.

#include <cstdint>
#include <functional>

namespace engine {

/// Seconds since the epoch, as the game sees them.
int64_t now();
/// Replaces the calendar clock (nullptr restores the system clock).
void setClock(std::function<int64_t()> clock);

/// The seed for the game's random generator: the calendar time unless a fixed seed is set.
uint32_t randomSeed();
void setFixedSeed(bool fixed, uint32_t seed = 0);

}  // namespace engine
