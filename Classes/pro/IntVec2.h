#pragma once
// Integer grid vectors and the two direction sets of the game.
//
// On the board a grid position is an IntVec2 with x = row and y = column; MINUS_ONE marks a missing one.

#include <cstdint>

namespace pro {

struct IntVec2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr IntVec2() = default;
    constexpr IntVec2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr bool operator==(const IntVec2&) const = default;

    static const IntVec2 ZERO;
    static const IntVec2 ONE;
    static const IntVec2 MINUS_ONE;
};

inline constexpr IntVec2 IntVec2::ZERO{0, 0};
inline constexpr IntVec2 IntVec2::ONE{1, 1};
inline constexpr IntVec2 IntVec2::MINUS_ONE{-1, -1};

/// Screen directions, as bits.
enum Direction : int {
    DIRECTION_NONE = 0,
    DIRECTION_UP = 1,
    DIRECTION_LEFT = 2,
    DIRECTION_DOWN = 4,
    DIRECTION_RIGHT = 8,
};

/// The four diagonal neighbours of a cell on the staggered board grid, as bits; any other value names none.
/// Turning a position and a Direction4 into the neighbour's position is the board's rule.
enum Direction4 : int {
    DIRECTION4_LEFT_TOP = 1,
    DIRECTION4_TOP_RIGHT = 2,
    DIRECTION4_RIGHT_BOTTOM = 4,
    DIRECTION4_BOTTOM_LEFT = 8,
};

}  // namespace pro
