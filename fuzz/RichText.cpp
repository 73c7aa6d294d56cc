// Text markup: any input is taken. The spans cover the text in order, each style within its bounds, and text without
// a tag comes out as it went in.
#include "Engine/Fonts/RichText.h"

#include "Support/Fuzzing.h"

#include <cmath>

using namespace Quorvane;

namespace {

void CheckSpans(const RichText& rich) {
    std::size_t covered = 0;
    for (const RichText::Span& span : rich.spans) {
        Fuzzing::Require(span.begin == covered && span.end > span.begin, "the spans cover the text in order");
        covered = span.end;
        const TextStyle& style = span.style;
        Fuzzing::Require(std::isfinite(style.sizeFactor) && style.sizeFactor > 0 && style.sizeFactor <= 16,
                         "a size stays within its bounds");
        Fuzzing::Require(style.link >= -1 && style.link < static_cast<int>(rich.links.size()),
                         "a span's link is one of the links");
    }
    Fuzzing::Require(covered == rich.text.size(), "the spans end with the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = Fuzzing::TextOf(data, size);
    const RichText rich = RichText::Parse(markup, 36);
    CheckSpans(rich);
    Fuzzing::Require(rich.text.size() <= markup.size(), "tags only ever leave the text");
    if (markup.find('<') == markup.npos)
        Fuzzing::Require(rich.text == markup, "text without a tag stays as it is");
    CheckSpans(RichText::Parse(markup, 0));
    return 0;
}
