#include "Engine/Tweens/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Quorvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f; // Swings out by a tenth.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// Arcs of one parabola, each half as wide as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float radius) { return radius * radius - (x - centre) * (x - centre); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "In" form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> Families = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    Back,
    Bounce,
};

} // namespace

float Evaluate(Ease ease, float time) {
    if (!(time > 0))
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace Quorvane
