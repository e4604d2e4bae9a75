/*
 * Turns a time fraction into an eased one, and a curve's name into its enum value. tween pins the
 * two ends before it looks at the type, so the formulas decide only what lies between them. Power
 * and bounce curves each grow from one basic shape that is mirrored and halved to make its
 * siblings; the others are written out in full. Nothing here keeps state between calls.
 */
#include "engine/action/Tween.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

// Four parabolas of the same steepness, each shifted to its own centre and raised to its own low
// point: 0, 0.75, 0.9375 and 0.984375. 7.5625 is 2.75 squared, so the first reaches 1 at t =
// 1/2.75, and at each join both neighbours give 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

/// The in-curve of a power family; out and in-out are derived from it.
float powerIn(float t, float power) { return std::pow(t, power); }

// Runs the in-curve at double speed for the first half and the same curve turned round for the
// second. With power 2, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the
// halves meet at 0.5.
float inOut(float (*in)(float, float), float t, float p) {
    return t < 0.5f ? in(t * 2, p) / 2 : 1 - in((1 - t) * 2, p) / 2;
}
}  // namespace

float tween(Tween type, float t, float param) {
    // These guards also make the ends exact for curves whose formulas only come close, such as
    // EXPO_IN, which nears 0.999 as t nears 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float period = param > 0 ? param : 0.3f;
    switch (type) {
        case Tween::LINEAR:
            return t;
        case Tween::SINE_IN:
            return 1 - std::cos(t * PI / 2);
        case Tween::SINE_OUT:
            return std::sin(t * PI / 2);
        case Tween::SINE_IN_OUT:
            return -0.5f * (std::cos(PI * t) - 1);
        case Tween::QUAD_IN:
            return powerIn(t, 2);
        case Tween::QUAD_OUT:
            return 1 - powerIn(1 - t, 2);
        case Tween::QUAD_IN_OUT:
            return inOut(powerIn, t, 2);
        case Tween::CUBIC_IN:
            return powerIn(t, 3);
        case Tween::CUBIC_OUT:
            return 1 - powerIn(1 - t, 3);
        case Tween::CUBIC_IN_OUT:
            return inOut(powerIn, t, 3);
        case Tween::QUART_IN:
            return powerIn(t, 4);
        case Tween::QUART_OUT:
            return 1 - powerIn(1 - t, 4);
        case Tween::QUART_IN_OUT:
            return inOut(powerIn, t, 4);
        case Tween::QUINT_IN:
            return powerIn(t, 5);
        case Tween::QUINT_OUT:
            return 1 - powerIn(1 - t, 5);
        case Tween::QUINT_IN_OUT:
            return inOut(powerIn, t, 5);
        case Tween::EXPO_IN:
            return std::pow(2.f, 10 * (t - 1)) - 0.001f;
        case Tween::EXPO_OUT:
            return 1 - std::pow(2.f, -10 * t);
        case Tween::EXPO_IN_OUT:
            return t < 0.5f ? 0.5f * std::pow(2.f, 10 * (t * 2 - 1)) : 0.5f * (2 - std::pow(2.f, -10 * (t * 2 - 1)));
        case Tween::CIRC_IN:
            return 1 - std::sqrt(1 - t * t);
        case Tween::CIRC_OUT:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Tween::CIRC_IN_OUT:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        // The shift s of a quarter period puts the sine at -1 where u is 0, so the swing lands on
        // 1 at the end.
        case Tween::ELASTIC_IN: {
            float s = period / 4;
            float u = t - 1;
            return -std::pow(2.f, 10 * u) * std::sin((u - s) * PI * 2 / period);
        }
        case Tween::ELASTIC_OUT: {
            float s = period / 4;
            return std::pow(2.f, -10 * t) * std::sin((t - s) * PI * 2 / period) + 1;
        }
        // The default period is longer here, 0.45 instead of 0.3. Both halves give 0.5 at u = 0,
        // so they join without a jump.
        case Tween::ELASTIC_IN_OUT: {
            float p = param > 0 ? param : 0.3f * 1.5f;
            float s = p / 4;
            float u = t * 2 - 1;
            return u < 0 ? -0.5f * std::pow(2.f, 10 * u) * std::sin((u - s) * PI * 2 / p)
                         : std::pow(2.f, -10 * u) * std::sin((u - s) * PI * 2 / p) * 0.5f + 1;
        }
        // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
        // Callers must accept results outside 0..1.
        case Tween::BACK_IN: {
            const float k = 1.70158f;
            return t * t * ((k + 1) * t - k);
        }
        case Tween::BACK_OUT: {
            const float k = 1.70158f;
            float u = t - 1;
            return u * u * ((k + 1) * u + k) + 1;
        }
        case Tween::BACK_IN_OUT: {
            const float k = 1.70158f * 1.525f;
            float u = t * 2;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            u -= 2;
            return u * u * ((k + 1) * u + k) / 2 + 1;
        }
        case Tween::BOUNCE_IN:
            return 1 - bounceOut(1 - t);
        case Tween::BOUNCE_OUT:
            return bounceOut(t);
        case Tween::BOUNCE_IN_OUT:
            return t < 0.5f ? (1 - bounceOut(1 - t * 2)) / 2 : bounceOut(t * 2 - 1) / 2 + 0.5f;
        case Tween::RATE_IN:
            return std::pow(t, param > 0 ? param : 2);
        case Tween::RATE_OUT:
            return std::pow(t, 1 / (param > 0 ? param : 2));
        case Tween::RATE_IN_OUT: {
            float rate = param > 0 ? param : 2;
            float u = t * 2;
            return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
        }
        case Tween::STEP:
            return 0;
        case Tween::CUSTOM:
            return t;
    }
    // Reached only by a number that is not an enumerator, such as 50 cast to Tween; it runs as
    // linear.
    return t;
}

namespace {
// Names must stand here in lower case without dashes or underscores, since tweenByName strips
// those before it compares. Rate curves and CUSTOM have no entry, so they can't be had by name.
constexpr struct {
    const char* name;
    Tween curve;
} kNames[] = {
    {"linear", Tween::LINEAR},           {"step", Tween::STEP},
    {"sinein", Tween::SINE_IN},          {"sineout", Tween::SINE_OUT},
    {"sineinout", Tween::SINE_IN_OUT},   {"quadin", Tween::QUAD_IN},
    {"quadout", Tween::QUAD_OUT},        {"quadinout", Tween::QUAD_IN_OUT},
    {"cubicin", Tween::CUBIC_IN},        {"cubicout", Tween::CUBIC_OUT},
    {"cubicinout", Tween::CUBIC_IN_OUT}, {"quartin", Tween::QUART_IN},
    {"quartout", Tween::QUART_OUT},      {"quartinout", Tween::QUART_IN_OUT},
    {"quintin", Tween::QUINT_IN},        {"quintout", Tween::QUINT_OUT},
    {"quintinout", Tween::QUINT_IN_OUT}, {"expoin", Tween::EXPO_IN},
    {"expoout", Tween::EXPO_OUT},        {"expoinout", Tween::EXPO_IN_OUT},
    {"circin", Tween::CIRC_IN},          {"circout", Tween::CIRC_OUT},
    {"circinout", Tween::CIRC_IN_OUT},   {"elasticin", Tween::ELASTIC_IN},
    {"elasticout", Tween::ELASTIC_OUT},  {"elasticinout", Tween::ELASTIC_IN_OUT},
    {"backin", Tween::BACK_IN},          {"backout", Tween::BACK_OUT},
    {"backinout", Tween::BACK_IN_OUT},   {"bouncein", Tween::BOUNCE_IN},
    {"bounceout", Tween::BOUNCE_OUT},    {"bounceinout", Tween::BOUNCE_IN_OUT},
};
}  // namespace

// out is left as it was when the name is unknown, so a caller may set its default first.
bool tweenByName(std::string_view name, Tween& out) {
    std::string key;
    for (char c : name) {
        if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& n : kNames) {
        if (key == n.name) {
            out = n.curve;
            return true;
        }
    }
    return false;
}

}  // namespace engine
