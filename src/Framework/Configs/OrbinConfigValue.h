// One text of a configuration, read as whichever type is asked for. A text that is no such value is a DataError.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Framework {

class OrbinConfigValue {
public:
    explicit OrbinConfigValue(std::string text) : _text(std::move(text)) {}

    const std::string& StringValue() const { return _text; }
    std::int64_t LongValue() const;
    double DoubleValue() const;
    /// The empty text is false.
    bool BooleanValue() const;

private:
    [[noreturn]] void ThrowIsNot(std::string_view kind) const;

    std::string _text;
};

} // namespace Quorvane::Framework
