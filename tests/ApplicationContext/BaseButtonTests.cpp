/*
 * Taps a button built from JSON and compares the feedback it gives, in order, with an expected
 * string. The button overrides sound and haptics to write words into its record, and a click
 * subscriber adds its own, so a missing, extra or misplaced response fails the comparison.
 */
#include "ApplicationContext/Buttons/BaseButton.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "GameSupport/GameTest.h"
#include "Support/Touches.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

// The space after each entry stays in the record, which is why a case without a click ends in one.
struct RecordingButton final : BaseButton {
    void PlaySound(std::string_view clipName) override { heard += fmt::format("{} ", clipName); }
    void TriggerHaptic(HapticPresetType preset) override {
        heard += fmt::format("haptic{} ", static_cast<int>(preset));
    }

    std::string heard;
};

using BaseButtonTest = Testing::GameTest;

TEST_F(BaseButtonTest, ATapGivesTheAuthoredFeedback) {
    // A fragment of fields to go inside the component's braces. The name authored for the down
    // sound is not the one heard, and the up sound has none: the cases expect ButtonDown and
    // ButtonUp regardless.
    constexpr std::string_view Loud = R"(
        "playDownSound": {"enable": true, "clipName": "Ignored"}, "playUpSound": {"enable": true},
        "playClickSound": {"enable": true, "clipName": "Yes"},
        "playNonInteractableSound": {"enable": true, "clipName": "No"},
        "playNonInteractableHaptic": {"enable": true, "hapticPresetType": "Failure"})";
    struct Case {
        std::string fields;
        bool interactable;
        const char* heard;
    };
    // Without any fields, an interactable button still gives haptic0. Switching sound and haptics
    // off removes Yes and haptic0, while ButtonDown and ButtonUp are still requested.
    const Case cases[] = {
        {"", true, "haptic0 click"},
        {"", false, ""},
        {std::string(Loud), true, "ButtonDown ButtonUp Yes haptic0 click"},
        {std::string(Loud), false, "ButtonDown ButtonUp No haptic3 "},
        {std::string(Loud) + R"(, "soundEnable": false, "hapticEnable": false)", true, "ButtonDown ButtonUp click"},
    };
    for (const auto& [fields, interactable, heard] : cases) {
        Boot([&] { Engine().Types().Add<RecordingButton>(); });
        const auto original = Engine().Assets().Parse<ObjectTemplate>(
            R"({"components": {"Canvas": {"sortingOrder": 30000}}, "children": [{"components": {
                "RectTransform": {}, "Image": {}, "RecordingButton": {)" +
            fields + R"(}, "Button": {}}}]})");
        auto& button = *GameScene().Instantiate(original).FindInChildren<RecordingButton>();
        button.Keep(button.OnPointerClickEvent().Subscribe([&] { button.heard += "click"; }));
        button.SetInteractable(interactable);
        RunFrames();
        // The middle of the canvas, which lies above the banner's strip once the banner shows.
        Testing::TapAt(Engine().Get<Screen>().ContentArea().Center());
        EXPECT_EQ(button.heard, heard);
    }
    EXPECT_TRUE(WasLogged("Button clicked: RecordingButton"));
}

} // namespace
} // namespace Quorvane
