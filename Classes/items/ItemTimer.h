#pragma once
// The whole-second timer every timed item runs on: frame time gathers in the item's `elapsed`, and only
// whole seconds move into its saved `kind.time`, so the saved count never holds a fraction and a catch-up
// of hours moves in one step.

#include <cstdint>

/// Adds dt (seconds, negative taken as 0) to elapsed; when a second or more has gathered, moves the whole
/// seconds out of elapsed into time and returns how many moved; else returns 0 and leaves time alone.
int32_t moveWholeSeconds(float dt, float& elapsed, int32_t& time);
