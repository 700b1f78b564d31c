/*
 * Maps a tween's progress to eased progress and converts eases to and from their names. Evaluate
 * settles both ends itself, so Interpolate only sees t between 0 and 1 and its formulas need not
 * be exact at the ends. The name lookups scan the table in EnumNames<Ease>, so a new ease needs an
 * entry there as well as a case in Interpolate.
 */
#include "engine/routines/Ease.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float base, float exponent) { return std::pow(base, exponent); }

// Four parabolas of equal curvature n, each shifted to its own lowest point and lifted so that
// neighbours meet at 1. At t = 0.5 the second applies: t becomes about -0.045, and the result is
// 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Interpolate(Ease ease, float t) {
    // The share of time left, which mirrors an In shape into its Out shape: OutQuad at 0.25 is 1 -
    // 0.75 * 0.75 = 0.4375.
    const float u = 1.f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - u * u;
    // The In shape runs at double speed up to 0.5, then its mirror image: 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - Pow(-2.f * t + 2.f, 2.f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - Pow(-2.f * t + 2.f, 3.f) * 0.5f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.f - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8.f * Pow(t, 4.f) : 1.f - Pow(-2.f * t + 2.f, 4.f) * 0.5f;
    case Ease::InQuint: return Pow(t, 5.f);
    case Ease::OutQuint: return 1.f - Pow(u, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16.f * Pow(t, 5.f) : 1.f - Pow(-2.f * t + 2.f, 5.f) * 0.5f;
    case Ease::InExpo: return Pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - Pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? Pow(2.f, 20.f * t - 10.f) * 0.5f : (2.f - Pow(2.f, -20.f * t + 10.f)) * 0.5f;
    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: return std::sqrt(1.f - u * u);
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - Pow(2.f * t, 2.f))) * 0.5f
                        : (std::sqrt(1.f - Pow(-2.f * t + 2.f, 2.f)) + 1.f) * 0.5f;
    // The subtracted square outweighs the cube early on, so the value first dips below 0: about
    // -0.088 at t = 0.5.
    case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1.f + (kBack + 1.f) * Pow(t - 1.f, 3.f) + kBack * Pow(t - 1.f, 2.f);
    case Ease::InOutBack:
        return t < 0.5f ? (Pow(2.f * t, 2.f) * ((kBackInOut + 1.f) * 2.f * t - kBackInOut)) * 0.5f
                        : (Pow(2.f * t - 2.f, 2.f) * ((kBackInOut + 1.f) * (t * 2.f - 2.f) + kBackInOut) + 2.f) * 0.5f;
    // A sine inside an envelope that grows towards t = 1; c makes one full swing last 0.3 of t.
    case Ease::InElastic: {
        constexpr float c = 2.f * kPi / 3.f;
        return -Pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * c);
    }
    case Ease::OutElastic: {
        constexpr float c = 2.f * kPi / 3.f;
        return Pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c) + 1.f;
    }
    case Ease::InOutElastic: {
        constexpr float c = 2.f * kPi / 4.5f;
        return t < 0.5f ? -(Pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c)) * 0.5f
                        : (Pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c)) * 0.5f + 1.f;
    }
    case Ease::InBounce: return 1.f - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    // Reached only by a value that is not a declared enumerator.
    return t;
}

} // namespace

// A NaN t fails the first comparison and yields 0.
float Evaluate(Ease ease, float t) {
    // The ends are exact for every ease, so a finished tween sits exactly on its end value.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return Interpolate(ease, t);
}

// The match is case-sensitive, and ease stays untouched on failure.
bool TryParseEase(std::string_view name, Ease& ease) {
    for (const auto& [e, n] : EnumNames<Ease>::table)
        if (n == name) {
            ease = e;
            return true;
        }
    return false;
}

const char* NameOf(Ease ease) {
    for (const auto& [e, n] : EnumNames<Ease>::table)
        if (e == ease) return n;
    return "Linear";
}

} // namespace engine
