/*
 * Covers the way from markup to placed glyphs, and the distance fields made from outlines.
 * RichText turns markup into plain text and styled spans, and TextLayout arranges these in a box
 * with a font, after which the tests read back glyph cells, links and the fitted size. Arrange
 * comes before reading glyphs, while Measure gives the natural size without a box. The distance
 * field test stands apart and builds its outline by hand.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Fonts/DistanceField.h"
#include "Engine/Fonts/TextLayout.h"

#include <gmock/gmock.h>

#include <random>

namespace Quorvane {
namespace {

using testing::ElementsAre;

TEST(RichText, KeepsWhatIsNoTagAsText) {
    // Unknown, unfinished or badly valued tags stay in the text as typed, and so does a closing
    // tag that has nothing to close.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><i>b</i><u>c</u>", "abc"},
        {"<color=red>a<size=50%>b</color>c", "abc"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>>", "<>"},
        {"a</b></color>", "a</b></color>"},
        {"<color=#12>a<color=#-12345><color=>", "<color=#12>a<color=#-12345><color=>"},
        {"<size=-1><size=nan><size=%><size=1x>", "<size=-1><size=nan><size=%><size=1x>"},
        {"<b", "<b"},
        {"<></><=>", "<></><=>"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(RichText::Parse(markup, 20).text, plain) << markup;
}

TEST(RichText, ClosingATagRestoresTheOuterValue) {
    // Sizes are stored relative to the base of 20, so size 40 becomes factor 2. The inner colour's
    // last two digits are its alpha, here 0, and closing it brings back red rather than the
    // default.
    const RichText text = RichText::Parse("<color=red>a<color=#0000FF00><size=40>b</color>c</size></color>d", 20);
    ASSERT_EQ(text.spans.size(), 4u);
    EXPECT_EQ(text.spans[1].style, (TextStyle{.color = Color{0, 0, 1, 0}, .sizeFactor = 2}));
    EXPECT_EQ(text.spans[2].style, (TextStyle{.color = Colors::Red, .sizeFactor = 2}));
    EXPECT_EQ(text.spans[3].style, TextStyle{});
}

class TextLayoutTest : public testing::Test {
protected:
    TextLayout Lay(std::string_view markup, const TextFormat& format = {}) {
        return {font, RichText::Parse(markup, format.fontSize), format};
    }

    // Counts glyphs per line by starting a new count whenever the cell's y changes. The infinite
    // start value differs from any real y, so the first glyph always opens a line.
    static std::vector<int> LineLengths(const TextLayout& layout) {
        std::vector<int> lengths;
        float y = Infinity;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (std::exchange(y, glyph.cell.y) != glyph.cell.y)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    Font font{Font::DefaultFile()};
};

TEST_F(TextLayoutTest, BreaksAtBlanksHyphensNewlinesAndInsideLongWords) {
    // The box is exactly as wide as seven letters and a blank. A blank is narrower than an n, so
    // an unbroken word fits seven letters and not eight.
    const float width = Lay("nnnn nnn").Measure().x;
    // Blanks at a break or at the end of the text get no glyph, a hyphen stays on the line it
    // ends, and \r\n is a single break.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"nnnn nnn", {8}},       {"nnnn nnnn", {4, 4}},  {"nnnn     nnnn  ", {4, 4}}, {"n\r\nnn", {1, 2}},
        {"nnnnn-nnnnn", {6, 5}}, {"nnnnn -nnn", {5, 4}}, {"nnnnnnnnnn", {7, 3}},
    };
    for (const auto& [text, lengths] : cases) {
        TextLayout layout = Lay(text);
        layout.Arrange({0, 0, width, 500});
        EXPECT_EQ(LineLengths(layout), lengths) << text;
    }
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    for (const float side : {0.0f, 0.5f, 1.0f}) {
        TextLayout layout = Lay("I  ", {.alignment = Vector2(side)});
        layout.Arrange({10, 20, 300, 200});
        const Rect cell = layout.Glyphs().front().cell;
        EXPECT_NEAR(cell.x + cell.width * side, 10 + 300 * side, 0.01f);
        EXPECT_NEAR(cell.y + cell.height * side, 20 + 200 * side, 0.01f);
    }
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
    TextLayout layout = Lay("Completed", {.fontSize = 80, .minFontSize = 20});
    const float width = layout.Measure().x;
    // Half the natural width needs half the size, so 80 becomes 40 while all nine letters stay on
    // one line.
    layout.Arrange({0, 0, width / 2, 1000});
    EXPECT_THAT(LineLengths(layout), ElementsAre(9));
    EXPECT_NEAR(layout.FittedFontSize(), 40, 0.5f);
    // Nothing fits here, so the size stops at the minimum. The next call shows that fitting starts
    // from the full size again and not from the last result.
    layout.Arrange({0, 0, 1, 1});
    EXPECT_EQ(layout.FittedFontSize(), 20);
    layout.Arrange({0, 0, width, 1000});
    EXPECT_EQ(layout.FittedFontSize(), 80);
}

TEST_F(TextLayoutTest, FindsLinksAcrossLines) {
    TextLayout layout = Lay("a <link=\"https://x.test/?q=1\">b\nc</link> <link=two>d</link>");
    layout.Arrange({0, 0, 300, 200});
    std::vector<std::string> links;
    for (const PlacedGlyph& glyph : layout.Glyphs())
        links.push_back(layout.LinkAt(glyph.cell.Center()).value_or(""));
    // The newline has no glyph, so these are a, blank, b, c, blank and d. The first link goes on
    // across the break.
    EXPECT_THAT(links, ElementsAre("", "", "https://x.test/?q=1", "https://x.test/?q=1", "", "two"));
}

TEST_F(TextLayoutTest, TakesAnyBytesInAnyBox) {
    const std::string_view pieces[] = {"<", ">",  "</", "b",    "size=", "link=", "color=", "1e38",   "%",
                                       " ", "\n", "\t", "\xFF", "\xC3",  "é",     "\u0301", "\u05D0", {"\0", 1}};
    // The fixed seed gives the same markup in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int i = 0; i < round % 40; ++i)
            markup += pieces[random() % std::size(pieces)];
        TextLayout layout = Lay(markup, {.minFontSize = 10});
        // Widths run from -30 to 150 in steps of 30, which includes negative and empty boxes.
        layout.Arrange({0, 0, static_cast<float>(round % 7 * 30 - 30), 50});
        for (const PlacedGlyph& glyph : layout.Glyphs())
            ASSERT_TRUE(std::isfinite(glyph.origin.x + glyph.origin.y)) << markup;
    }
}

TEST(Font, ReportsAFileThatIsNoFont) {
    EXPECT_THROW(Font("/dev/null"), DataError);
}

TEST(DistanceField, MeasuresToTheEdgeOfOverlappingLoops) {
    std::vector<OutlineEdge> edges;
    // The second box sticks out of the first on the right, so parts of both outlines lie inside
    // the joint shape.
    for (const Rect box : {Rect{0, 0, 20, 20}, Rect{15, 5, 8, 10}}) {
        const Vector2 corners[] = {box.Min(), {box.x, box.Max().y}, box.Max(), {box.Max().x, box.y}};
        for (int i = 0; i < 4; ++i)
            edges.push_back({corners[i], corners[(i + 1) % 4]});
    }
    const DistanceField field = DistanceField::Of(edges, 1, 4);
    const auto depthAt = [&](int x, int y) {
        // Texels from 0 to 255 stand for depths from -4 to 4, positive inside. The field's origin
        // may be negative, as it also covers texels outside the shape.
        return (field.texels[(y - field.origin.y) * field.size.x + x - field.origin.x] / 127.5f - 1) * 4;
    };
    // Depth is taken at the texel's centre: x = -2 means -1.5, which is 1.5 outside the edge at 0.
    EXPECT_NEAR(depthAt(-2, 10), -1.5f, 0.03f);
    EXPECT_NEAR(depthAt(2, 10), 2.5f, 0.03f);
    EXPECT_NEAR(depthAt(-1, -1), -std::sqrt(0.5f), 0.03f);
    // The second box's left edge is only 0.5 away but buried in the first box, so it must be
    // ignored. The real outline is farther than 4, where the depth is capped.
    EXPECT_NEAR(depthAt(14, 10), 4, 0.03f);
}

} // namespace
} // namespace Quorvane
