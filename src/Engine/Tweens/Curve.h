// A value over time, drawn through keys with cubic pieces.
//
// In JSON it is a list of keys in the order of their times, each [time, value], [time, value, tangent] or
// [time, value, inTangent, outTangent]. An arc: [[0, 0, 4], [0.5, 1], [1, 0, -4]].
#pragma once

#include "Engine/Serialization/Codec.h"

#include <vector>

namespace Quorvane {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time, on the way into the key and out of it.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

struct Curve {
    std::vector<CurveKey> keys; ///< In the order of their times.

    /// A straight line over the times 0 to 1.
    static Curve Linear(float from, float to);

    /// Before the first key and after the last the curve is level. Without keys it is 0.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const JsonReader& reader);
    static void Write(const Curve& curve, JsonWriter& writer);
};

} // namespace Quorvane
