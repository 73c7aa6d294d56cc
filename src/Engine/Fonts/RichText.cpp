/*
 * Splits marked-up text into plain text, spans of one style and link targets. The parser walks the
 * input once: ReadTag tries a tag at the front, and Open or Close changes the counters and stacks
 * that hold the styles in force. Whatever is no tag goes to Append, which stamps it with that
 * state. A refused tag must leave the state as it was, since its characters are then kept as text.
 */
#include "Engine/Fonts/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quorvane {
namespace {

constexpr std::size_t LongestTag = 2048;
constexpr float LargestSizeFactor = 16;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"cyan", "#00FFFF"},    {"gray", "#808080"},
    {"green", "#00C000"},  {"grey", "#808080"}, {"magenta", "#FF00FF"}, {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"},   {"yellow", "#FFFF00"}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, digits] : NamedColors) {
        if (value == name)
            value = digits;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha, #FF8000 becomes FF8000FF, which is opaque.
    if (value.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

std::optional<float> ParseSizeFactor(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    value.remove_suffix(percent ? 1 : 0);
    float number = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data(), end, number).ptr != end)
        return std::nullopt;
    // With a font size of 32, "40" gives 1.25 and "120%" gives 1.2.
    const float factor = number / (percent ? 100 : fontSize);
    // A lone "%" or a number too large for a float leaves number at 0, and NaN is not above 0, so
    // each is refused here. Infinity is cut to the limit.
    return factor > 0 ? std::optional(std::min(factor, LargestSizeFactor)) : std::nullopt;
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty())
        return false;
    stack.pop_back();
    return true;
}

/// Each kind of tag nests on its own, so tags may close in any order.
class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    RichText Parse(std::string_view rest) {
        while (!rest.empty()) {
            const std::size_t tagLength = ReadTag(rest);
            // What starts no tag is text up to the next "<". Searching from 1 passes over a
            // refused "<" itself, so each round takes at least one byte.
            const std::size_t length = tagLength > 0 ? tagLength : std::min(rest.find('<', 1), rest.size());
            if (tagLength == 0)
                Append(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        return std::move(_result);
    }

private:
    /// The length of the tag that `text` starts with, or 0.
    std::size_t ReadTag(std::string_view text) {
        // Stops at either bracket. In "<<b>" the first "<" meets another before any ">" and is
        // text, and "<b>" is then read as a tag.
        const std::size_t end = text.substr(0, LongestTag).find_first_of("<>", 1);
        if (text[0] != '<' || end == text.npos || text[end] != '>')
            return 0;
        const std::string_view tag = text.substr(1, end - 1);
        return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? end + 1 : 0;
    }

    bool Open(std::string_view tag) {
        if (int* depth = DepthOf(tag)) {
            ++*depth;
            return true;
        }
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos)
            return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        // Two characters at least, or a lone quote would count as its own partner.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);

        if (name == "color")
            return Push(_colors, ParseColor(value));
        if (name == "size")
            return Push(_sizes, ParseSizeFactor(value, _fontSize));
        if (name != "link")
            return false;
        // The index is taken before the target is added, so it is the new entry's own. Equal
        // targets get an entry each.
        _links.push_back(static_cast<int>(_result.links.size()));
        _result.links.emplace_back(value);
        return true;
    }

    bool Close(std::string_view name) {
        // With nothing open, "b", "i" or "u" falls through to the return below, which refuses it.
        if (int* depth = DepthOf(name); depth && *depth > 0) {
            --*depth;
            return true;
        }
        return (name == "color" && Pop(_colors)) || (name == "size" && Pop(_sizes)) || (name == "link" && Pop(_links));
    }

    int* DepthOf(std::string_view name) {
        return name == "b" ? &_bold : name == "i" ? &_italic : name == "u" ? &_underline : nullptr;
    }

    void Append(std::string_view text) {
        // The innermost colour, size and link win. Sizes do not multiply, so 50% within 200% is
        // 50%.
        const TextStyle style{.color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                              .sizeFactor = _sizes.empty() ? 1 : _sizes.back(),
                              .link = _links.empty() ? -1 : _links.back(),
                              .bold = _bold > 0,
                              .italic = _italic > 0,
                              .underline = _underline > 0};
        // A refused tag has the style of the text before it and joins its span. Spans follow each
        // other without gaps, and each is at least one byte long.
        if (_result.spans.empty() || _result.spans.back().style != style)
            _result.spans.push_back({.begin = _result.text.size(), .style = style});
        _result.text += text;
        _result.spans.back().end = _result.text.size();
    }

    float _fontSize;
    RichText _result;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<int> _links;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser(fontSize).Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
    return {.text = std::string(text), .spans = {{.end = text.size()}}};
}

} // namespace Quorvane
