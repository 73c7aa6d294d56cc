// The JSON forms of plain values.
//
//   enumeration    its name or its number; written as the number
//   vector         [x, y, z], or one number for all components
//   Quaternion     Euler angles [x, y, z]
//   Color          "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//   Rect           [x, y, width, height]
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Serialization/Codec.h"

#include <limits>

namespace Quorvane {

// Covers every built-in number type and bool with one template, choosing the branch at compile
// time.
template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> {
    // The limits of T go along to the reader so that the narrowing cast has nothing to lose: a
    // signed 8-bit field asks for -128 to 127, an unsigned one for at most 255.
    static void Read(T& value, const JsonReader& reader) {
        using Limits = std::numeric_limits<T>;
        // Bool has to be tested first. It counts as an unsigned arithmetic type and would
        // otherwise end in the last branch.
        if constexpr (std::is_same_v<T, bool>)
            value = reader.AsBool();
        else if constexpr (std::is_same_v<T, float>)
            value = reader.AsFloat();
        else if constexpr (std::is_same_v<T, double>)
            value = reader.AsDouble();
        else if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(reader.AsInteger(Limits::min(), Limits::max()));
        else
            value = static_cast<T>(reader.AsUnsigned(Limits::max()));
    }

    static void Write(T value, JsonWriter& writer) {
        // The order of the tests matches Read. Number is overloaded, so a float is written as a
        // float and not widened first.
        if constexpr (std::is_same_v<T, bool>)
            writer.Bool(value);
        else if constexpr (std::is_floating_point_v<T>)
            writer.Number(value);
        else if constexpr (std::is_signed_v<T>)
            writer.Integer(value);
        else
            writer.Unsigned(value);
    }
};

// Leaves numbers to the codec of the underlying type, which brings that type's range with it.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(T& value, const JsonReader& reader) {
        // A number is bound by the underlying type and not by the enumerators: with an unsigned
        // 8-bit type, 200 is cast even if no enumerator has that value, while 300 is beyond the
        // limit given to the reader.
        if (!reader.IsString()) {
            Number number{};
            Codec<Number>::Read(number, reader);
            value = static_cast<T>(number);
        } else if (const std::optional<T> named = ParseEnum<T>(reader.AsString())) {
            value = *named;
        } else {
            reader.Fail("\"" + reader.AsString() + "\" is no " + std::string(TypeName<T>()));
        }
    }

    // Since the number is written, renaming an enumerator leaves written data readable, but
    // renumbering changes what that data means.
    static void Write(T value, JsonWriter& writer) { Codec<Number>::Write(static_cast<Number>(value), writer); }
};

/// Null reads as the empty text. Use std::optional where the difference matters.
template <>
struct Codec<std::string> {
    static void Read(std::string& value, const JsonReader& reader) { value = reader.IsNull() ? "" : reader.AsString(); }
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
};

// Each component goes through the codec of T, so integer vectors keep their range limits and float
// vectors the writer's spelling of infinities.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    // Components are written straight into the value: when the second element fails, the first has
    // already been replaced.
    static void Read(glm::vec<N, T>& value, const JsonReader& reader) {
        // The length must match exactly. For N = 3, [1, 2] fails and so does a list of four.
        if (!reader.IsNumber() && (!reader.IsArray() || reader.Size() != N))
            reader.Fail("expected a list of " + std::to_string(N) + " numbers");
        // A single number is read again for each component, so 2 becomes (2, 2, 2) for N = 3.
        for (glm::length_t i = 0; i < N; ++i)
            Codec<T>::Read(value[i], reader.IsNumber() ? reader : reader.Element(i));
    }

    static void Write(const glm::vec<N, T>& value, JsonWriter& writer) {
        writer.BeginArray();
        for (glm::length_t i = 0; i < N; ++i)
            Codec<T>::Write(value[i], writer);
        writer.EndArray();
    }
};

template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& value, const JsonReader& reader);
    static void Write(const Quaternion& value, JsonWriter& writer);
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const JsonReader& reader);
    static void Write(const Color& value, JsonWriter& writer);
};

template <>
struct Codec<Rect> {
    static void Read(Rect& value, const JsonReader& reader);
    static void Write(const Rect& value, JsonWriter& writer);
};

/// A document of any shape, kept as it is.
template <>
struct Codec<Json> {
    static void Read(Json& value, const JsonReader& reader);
    // The writer walks the document instead of pasting a dump, so its commas fit the surrounding
    // text and its floats follow the rules of Number.
    static void Write(const Json& value, JsonWriter& writer) { writer.Document(value); }
};

} // namespace Quorvane
