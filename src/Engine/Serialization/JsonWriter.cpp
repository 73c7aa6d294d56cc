/*
 * Appends JSON text to one growing string. Every value and every opening bracket passes through
 * Token, which puts a comma in front when _needsComma tells that a sibling came before; closing
 * brackets go around it. A key is written as a string and then clears the flag, so the value
 * behind the colon gets no comma.
 */
#include "Engine/Serialization/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvane {

void JsonWriter::Number(double value) {
    if (std::isfinite(value))
        Token(JsonNumberText(value));
    else
        String(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
}

void JsonWriter::Number(float value) {
    // A float that is not finite keeps its kind when widened, so the double overload alone decides
    // the spelling.
    if (std::isfinite(value))
        Token(JsonNumberText(value));
    else
        Number(static_cast<double>(value));
}

void JsonWriter::Numbers(std::initializer_list<float> values) {
    BeginArray();
    for (const float value : values)
        Number(value);
    EndArray();
}

void JsonWriter::String(std::string_view value) {
    Token(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::Document(const Json& value) {
    if (value.is_object()) {
        BeginObject();
        for (const auto& [name, member] : value.items()) {
            Key(name);
            Document(member);
        }
        EndObject();
    } else if (value.is_array()) {
        BeginArray();
        for (const Json& element : value)
            Document(element);
        EndArray();
    } else if (value.is_number_float()) {
        // Floats leave through Number because dump would write one that is not finite as null.
        Number(value.get<double>());
    } else {
        Token(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    _text += ':';
    _needsComma = false;
}

void JsonWriter::Token(std::string_view token) {
    if (_needsComma)
        _text += ',';
    _text += token;
    _needsComma = true;
}

void JsonWriter::Open(std::string_view bracket) {
    Token(bracket);
    // The first element must follow without a comma: for [1,2] the bracket clears the flag, 1 sets
    // it again, and 2 gets the comma.
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
    _needsComma = true;
}

} // namespace Quorvane
