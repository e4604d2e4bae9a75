#pragma once
// Calling the change callbacks of the data singletons.

#include <algorithm>
#include <cstdint>
#include <limits>

/// Calls a callback when it is set. It runs from a copy, so it may clear the callbacks (itself among them).
template <class F, class... Args>
void notify(const F& callback, Args... args) {
    if (!callback) return;
    F copy = callback;
    copy(args...);
}

/// a + b, held inside the 32-bit range instead of wrapping.
constexpr int32_t addSaturated(int32_t a, int64_t b) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
