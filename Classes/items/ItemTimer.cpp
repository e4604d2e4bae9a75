/*
 * Moves gathered frame time into a saved second count, which is capped at the int32 maximum.
 */
#include "items/ItemTimer.h"

#include <cmath>
#include <limits>

int32_t moveWholeSeconds(float dt, float& elapsed, int32_t& time) {
    if (dt > 0) elapsed += dt;
    // Negated so that a NaN elapsed also returns 0 here.
    if (!(elapsed >= 1)) return 0;
    // A saved count stays an int32 however long the absence.
    double whole = std::floor(static_cast<double>(elapsed));
    const double room = static_cast<double>(std::numeric_limits<int32_t>::max()) - time;
    if (whole > room) whole = room > 0 ? room : 0;
    elapsed -= static_cast<float>(whole);
    auto d = static_cast<int32_t>(whole);
    time += d;
    return d;
}
