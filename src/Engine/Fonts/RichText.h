// Text with style tags: <b>, <i>, <u>, <color=#RRGGBB[AA]> or <color=red>, <size=40> or <size=120%>, and
// <link=id>. Each ends at its closing tag, or with the text. Values may be quoted.
//
// Any input is taken: whatever is not a well-formed tag, a closing tag with nothing to close included, stays
// in the text as it was written.
#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

struct TextStyle {
    std::optional<Color> color;
    float sizeFactor = 1; ///< Times the text's font size.
    int link = -1;        ///< An index into RichText::links.
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct RichText {
    struct Span {
        std::size_t begin = 0; ///< Bytes of `text`.
        std::size_t end = 0;
        TextStyle style;
    };

    std::string text;        ///< UTF-8, without the tags.
    std::vector<Span> spans; ///< Cover the text in order.
    std::vector<std::string> links;

    /// `fontSize` is what sizes without a percent sign are measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    /// Takes tags for ordinary text.
    static RichText Plain(std::string_view text);
};

} // namespace Quorvane
