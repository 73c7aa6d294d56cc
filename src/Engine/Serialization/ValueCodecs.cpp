/*
 * Reads and writes the value types whose JSON form is a short list of floats, and takes over whole
 * documents as they are. The list readers fill a local array first and assign the value last, so a
 * failure on the way leaves the old value untouched.
 */
#include "Engine/Serialization/ValueCodecs.h"

#include <nlohmann/json.hpp>

namespace Quorvane {
namespace {

std::optional<Color> ParseHexColor(std::string_view text) {
    // FromHex gets the text behind the sign: "#FF8000" passes on "FF8000". Text without the sign
    // is refused before its digits are looked at.
    const std::optional<Color32> color = text.starts_with('#') ? Color32::FromHex(text.substr(1)) : std::nullopt;
    return color ? std::optional(color->ToColor()) : std::nullopt;
}

} // namespace

void Codec<Quaternion>::Read(Quaternion& value, const JsonReader& reader) {
    std::array<float, 3> angles{};
    reader.AsFloats(angles);
    value = FromEulerAngles({angles[0], angles[1], angles[2]});
}

void Codec<Quaternion>::Write(const Quaternion& value, JsonWriter& writer) {
    // Different angles can describe the same rotation, so the list written need not repeat the one
    // that was read.
    Codec<Vector3>::Write(ToEulerAngles(value), writer);
}

void Codec<Color>::Read(Color& value, const JsonReader& reader) {
    if (!reader.IsString()) {
        std::array<float, 4> channels{};
        reader.AsFloats(channels);
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const std::optional<Color> color = ParseHexColor(reader.AsString())) {
        value = *color;
    } else {
        reader.Fail("expected a colour such as \"#FF8000\"");
    }
}

void Codec<Color>::Write(const Color& value, JsonWriter& writer) {
    // Always the list form, even for a colour that was read from hex text.
    writer.Numbers({value.r, value.g, value.b, value.a});
}

void Codec<Rect>::Read(Rect& value, const JsonReader& reader) {
    std::array<float, 4> numbers{};
    reader.AsFloats(numbers);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Rect>::Write(const Rect& value, JsonWriter& writer) {
    writer.Numbers({value.x, value.y, value.width, value.height});
}

void Codec<Json>::Read(Json& value, const JsonReader& reader) {
    value = reader.Document();
}

} // namespace Quorvane
