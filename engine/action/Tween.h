#pragma once
// Easing curves by number: 0 linear, then sine, quad, cubic, quart, quint, expo, circ, elastic, back and
// bounce, three numbers each (in, out, in-out) from 1 to 30. Rate curves (t to the power of a rate)
// come after.

#include <string_view>

namespace engine {

enum class Tween : int {
    LINEAR = 0,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    QUART_IN,
    QUART_OUT,
    QUART_IN_OUT,
    QUINT_IN,
    QUINT_OUT,
    QUINT_IN_OUT,
    EXPO_IN,
    EXPO_OUT,
    EXPO_IN_OUT,
    CIRC_IN,
    CIRC_OUT,
    CIRC_IN_OUT,
    ELASTIC_IN,
    ELASTIC_OUT,
    ELASTIC_IN_OUT,
    BACK_IN,
    BACK_OUT,
    BACK_IN_OUT,
    BOUNCE_IN,
    BOUNCE_OUT,
    BOUNCE_IN_OUT,
    RATE_IN,
    RATE_OUT,
    RATE_IN_OUT,   // t^rate; the parameter is the rate
    STEP = 99,     // holds the start until the very end (keyframes that jump)
    CUSTOM = 100,  // a curve given by its caller
};

/// The eased fraction for t in 0..1. `param` is the rate of rate curves and the period of elastic ones
/// (0.3 when 0 is given).
float tween(Tween type, float t, float param = 0);

/// A curve by its name in a data file: "linear", "step", "sineOut", "back-in-out", "quad_in" (case,
/// dashes and underscores don't matter). False for an unknown name.
bool tweenByName(std::string_view name, Tween& out);

}  // namespace engine
