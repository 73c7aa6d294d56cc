/*
 * Measures the cost of text and interface: loading the font and making its glyphs from nothing,
 * and running frames over a canvas of labelled buttons.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Fonts/GlyphAtlas.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Subsystems.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <benchmark/benchmark.h>

namespace Quorvane {
namespace {

void LoadTheFontAndMakeAllOfAscii(benchmark::State& state) {
    std::string ascii;
    // Gives the 94 printable characters from '!' to '~'; the space is left out.
    for (char letter = '!'; letter <= '~'; ++letter)
        ascii += letter;
    for (auto _ : state) {
        // The font and the atlas are new in each iteration, so no glyph is left over from the one
        // before.
        const Font font(Font::DefaultFile());
        GlyphAtlas atlas(font);
        for (const ShapedGlyph& glyph : font.Shape(ascii))
            atlas.Get(glyph.id);
    }
}
BENCHMARK(LoadTheFontAndMakeAllOfAscii)->Unit(benchmark::kMillisecond);

void FrameWithLabelledButtons(benchmark::State& state) {
    Runtime runtime({});
    AddSubsystems(runtime);
    SceneObject& canvas = runtime.Scenes().Persistent().CreateObject("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& button = canvas.AddChild("Button");
        button.Add<Image>();
        button.Add<Button>();
        button.AddChild("Label").Add<Text>().SetText("Level 12");
    }
    // One frame before the timing takes the first-time work on the new buttons out of the
    // measurement.
    runtime.RunFrame();
    for (auto _ : state)
        runtime.RunFrame();
}
BENCHMARK(FrameWithLabelledButtons)->Arg(25)->Arg(250)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane
