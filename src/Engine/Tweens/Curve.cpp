/*
 * Reads, writes and evaluates keyed curves. `Evaluate` relies on the keys being in time order,
 * which `Read` enforces for JSON; keys put in by code are not checked.
 */
#include "Engine/Tweens/Curve.h"

#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane {
namespace {

CurveKey ReadKey(const JsonReader& reader) {
    const auto numbers = ReadValue<std::vector<float>>(reader);
    if (numbers.size() < 2 || numbers.size() > 4)
        reader.Fail("expected a time, a value and up to two tangents");
    // With three numbers `back()` is `numbers[2]` again, so one tangent serves both sides. With
    // two, both tangents stay 0.
    return numbers.size() == 2 ? CurveKey{numbers[0], numbers[1]}
                               : CurveKey{numbers[0], numbers[1], numbers[2], numbers.back()};
}

} // namespace

Curve Curve::Linear(float from, float to) {
    const float slope = to - from;
    return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The comparison is strict, so the width below is above 0 even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;

    const CurveKey& previous = next[-1];
    const float width = next->time - previous.time;
    const float t = (time - previous.time) / width;
    const float rest = 1 - t;
    // Cubic Hermite form. Between the keys [0, 0, 4] and [0.5, 1] at time 0.25, `t` is 0.5: the
    // values give 0.5, the tangents add 0.5 * 0.5 * 0.5 * 2 = 0.25, together 0.75.
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           width * t * rest * (previous.outTangent * rest - next->inTangent * t);
}

void Codec<Curve>::Read(Curve& curve, const JsonReader& reader) {
    if (!reader.IsArray())
        reader.Fail("expected a list of keys");
    curve.keys.clear();
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        curve.keys.push_back(ReadKey(reader.Element(i)));
        // Equal times pass: the curve jumps there to the later key's value.
        if (i > 0 && curve.keys[i].time < curve.keys[i - 1].time)
            reader.Element(i).Fail("this key lies before the last one");
    }
}

void Codec<Curve>::Write(const Curve& curve, JsonWriter& writer) {
    writer.BeginArray();
    for (const CurveKey& key : curve.keys)
        Codec<Vector4>::Write({key.time, key.value, key.inTangent, key.outTangent}, writer);
    writer.EndArray();
}

} // namespace Quorvane
