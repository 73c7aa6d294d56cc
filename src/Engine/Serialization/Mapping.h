// Between values and JSON text. This header brings every codec of the engine.
//
// Reading throws DataError, naming the field, for malformed text and for a value of the wrong kind.
// Members that no field takes are passed over.
#pragma once

#include "Engine/Serialization/ContainerCodecs.h"
#include "Engine/Serialization/ReferenceCodecs.h"
#include "Engine/Serialization/ValueCodecs.h"

namespace Quorvane {

template <class T>
T ReadValue(const JsonReader& reader) {
    T value{};
    Codec<T>::Read(value, reader);
    return value;
}

/// Overwrites the fields that the text mentions and leaves the others as they are.
template <class T>
void PopulateFromJsonText(T& value, std::string_view text) {
    Codec<T>::Read(value, JsonReader(*ParseJsonDocument(text)));
}

template <class T>
T FromJsonText(std::string_view text) {
    return ReadValue<T>(JsonReader(*ParseJsonDocument(text)));
}

/// Compact: no blanks and no line breaks.
template <class T>
std::string ToJsonText(const T& value) {
    JsonWriter writer;
    if constexpr (std::is_array_v<T> || std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*>)
        writer.String(value);
    else
        Codec<T>::Write(value, writer);
    return writer.Text();
}

} // namespace Quorvane
