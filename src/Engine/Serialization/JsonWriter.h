// Writes compact JSON text. The caller balances the brackets; the writer places the commas.
#pragma once

#include "Engine/Serialization/Json.h"

#include <cstdint>
#include <initializer_list>

namespace Quorvane {

class JsonWriter {
public:
    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(std::int64_t value) { Token(std::to_string(value)); }
    void Unsigned(std::uint64_t value) { Token(std::to_string(value)); }
    /// JSON has no numbers that are not finite: they become the strings "NaN", "Infinity" and "-Infinity".
    void Number(double value);
    void Number(float value);
    void Numbers(std::initializer_list<float> values);
    /// Bytes that are not UTF-8 are replaced.
    void String(std::string_view value);
    void Document(const Json& value);

    void BeginArray() { Open("["); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open("{"); }
    void Key(std::string_view name);
    void EndObject() { Close('}'); }

    const std::string& Text() const { return _text; }

private:
    void Token(std::string_view token);
    void Open(std::string_view bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};

} // namespace Quorvane
