/*
 * Checks that a panel's anchors follow the safe area of the screen, or of a simulated device that
 * takes its place. The fixture sets up the screen and the log hook, and Fit spawns a panel from
 * JSON and runs frames so that the component has applied itself. Screen and simulated device
 * therefore have to be set before Fit, or be followed by more frames. The simulated device and the
 * log hook are shared by the whole process and are reset after each test.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Common/OrbinFrameworkSafeArea.h"
#include "Framework/FrameworkTypes.h"
#include "Framework/Logging/OrbinLog.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {
namespace {

using Framework::OrbinFrameworkSafeArea;
using Framework::SimDevice;

class SafeArea : public EngineTest {
protected:
    SafeArea() {
        RegisterFrameworkTypes(Engine().Types());
        // The hook holds this fixture's address, so the destructor has to take it out before the
        // fixture is gone.
        Framework::OrbinLog::SetOnLog(
            [this](std::string_view, std::string_view message) { lines.emplace_back(message); });
        // A phone with a notch: the 80 pixels under the top edge are not safe.
        Get<Screen>().SetSize({1080, 2340});
        Get<Screen>().SetSafeArea({0, 0, 1080, 2260});
    }
    ~SafeArea() override {
        Framework::OrbinLog::SetOnLog({});
        OrbinFrameworkSafeArea::SetSim(SimDevice::None);
    }

    // The extra fields are pasted in behind Logging, so they must begin with a comma. The doubled
    // braces are what fmt needs to print a single one.
    RectTransform& Fit(std::string_view fields = "") {
        SceneObject& panel = Spawn(fmt::format(
            R"({{"name": "Panel", "components": {{"RectTransform": {{}}, "OrbinFrameworkSafeArea": {{"Logging": true{}}}}}}})",
            fields));
        RunFrames();
        return panel.Require<RectTransform>();
    }
    std::pair<Vector2, Vector2> Anchors(const RectTransform& panel) { return {panel.AnchorMin(), panel.AnchorMax()}; }
    /// The Logging lines that reached the engine's log.
    long Applied() const {
        return std::ranges::count_if(Logged(), [](const std::string& line) { return line.starts_with(AppliedPrefix); });
    }

    static constexpr std::string_view AppliedPrefix = "[Orbin/OrbinFrameworkSafeArea]: New safe area applied to ";

    std::vector<std::string> lines;
};

TEST_F(SafeArea, TheAnchorsFollowTheSafeAreaInTheDirectionsThatConform) {
    // Anchors are the area divided by the screen size: 2260 / 2340 is about 0.966. Switching Y off
    // gives the whole screen, as the area already spans the full width.
    const std::pair<Vector2, Vector2> underTheNotch{{0, 0}, {1, 2260.0f / 2340}};
    const std::pair<Vector2, Vector2> whole{{0, 0}, {1, 1}};
    EXPECT_EQ(Anchors(Fit()), underTheNotch);
    EXPECT_EQ(Anchors(Fit(R"(, "ConformY": false)")), whole);
    EXPECT_EQ(Anchors(Fit(R"(, "ConformX": false)")), underTheNotch);
    EXPECT_THAT(Logged(), testing::Contains(std::string(AppliedPrefix) +
                                            "Panel: x=0, y=0, w=1080, h=2260 on full extents w=1080, h=2340"));
}

TEST_F(SafeArea, ItAppliesAgainOnlyWhenTheAreaTheSizeOrTheOrientationChanges) {
    RectTransform& panel = Fit();
    RunFrames(5);
    EXPECT_EQ(Applied(), 1) << "nothing changed";

    Get<Screen>().SetSafeArea({40, 0, 1000, 2260});
    RunFrames();
    EXPECT_EQ(Anchors(panel).first, Vector2(40.0f / 1080, 0));

    // Sideways, with the very same area: the orientation alone makes it apply again.
    Get<Screen>().SetSize({2340, 1080});
    Get<Screen>().SetSafeArea({40, 0, 1000, 2260});
    RunFrames();
    // One each for the first frame, the moved area and the turn.
    EXPECT_EQ(Applied(), 3);
    // The quotient is not held at 1: 2260 / 1080 is about 2.09.
    EXPECT_EQ(Anchors(panel).second, Vector2(1040.0f / 2340, 2260.0f / 1080));
}

TEST_F(SafeArea, ASimulatedDeviceTakesThePlaceOfTheScreensOwnArea) {
    OrbinFrameworkSafeArea::SetSim(SimDevice::iPhoneX);
    const auto [min, max] = Anchors(Fit());
    EXPECT_NEAR(min.y, 0.041872f, 1e-5f);
    EXPECT_NEAR(max.y, 0.041872f + 0.903941f, 1e-5f);

    Get<Screen>().SetSize({2340, 1080});
    OrbinFrameworkSafeArea::SetSim(SimDevice::Pixel3XL_LSR);
    RectTransform& landscape = Fit();
    EXPECT_NEAR(landscape.AnchorMin().x, 0.05777f, 1e-5f);
    EXPECT_NEAR(landscape.AnchorMax().x, 1, 1e-5f);
}

TEST_F(SafeArea, AnObjectWithoutARectTransformIsDestroyed) {
    SceneObject& object = Spawn(R"({"name": "Loose", "components": {"OrbinFrameworkSafeArea": {}}})");
    // A handle can be asked after the object is gone, where the reference would dangle.
    const Handle<SceneObject> handle = &object;
    RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_EQ(lines, std::vector<std::string>{"Cannot apply safe area - no RectTransform found on Loose"});
}

} // namespace
} // namespace Quorvane::Testing
