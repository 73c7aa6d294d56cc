/*
 * Opens, closes and taps the game's panels as a player would, and checks what is left on screen.
 * The panel service makes a panel on first use and hands back the same one later, so most tests
 * hold a reference to it across hiding and showing. Finish waits for a transition to end, while
 * Detach lets it run on so that the frames in between can be tested. The last tests use the same
 * fixture for the particle and floating image effects.
 */
#include "ApplicationContext/Contracts/IHapticService.h"
#include "ApplicationContext/Contracts/IPanelService.h"
#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameSupport/GameTest.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"
#include "Support/Touches.h"
#include "Systems/Core/GameSystem/GamePanels.h"
#include "Systems/FeedbackVisual/FloatingSystem/FloatingEffects.h"
#include "Systems/FeedbackVisual/PanelSystem/Panels/StockPanels.h"
#include "Systems/FeedbackVisual/ParticleSystem/ParticleService.h"

namespace Quorvane::Testing {
namespace {

using namespace PanelSystem;

class Panels : public GameTest {
protected:
    void SetUp() override { Boot(); }
    IPanelService& Service() { return Resolve<IPanelService>(); }

    template <class Panel>
    void ShowAndHide() {
        // Names the panel in a failure message, since one test runs this for several types.
        SCOPED_TRACE(typeid(Panel).name());
        Finish(Service().Appear<Panel>());
        const Panel& panel = *Service().TryGet<Panel>();
        EXPECT_TRUE(panel.GetCanvas().IsEnabled());
        EXPECT_EQ(&Service().Create<Panel>(), &panel);
        // Detached and then given a second, so the panel must finish hiding without anyone waiting
        // for it. The reference stays good because a hidden panel is kept.
        Service().Disappear<Panel>().Detach();
        RunSeconds(1);
        EXPECT_FALSE(panel.GetCanvas().IsEnabled());
    }
};

TEST_F(Panels, EveryStockPanelIsMadeOnceAndShowsAndHides) {
    ShowAndHide<HomePanel>();
    ShowAndHide<LoadingPanel>();
    ShowAndHide<NoInternetPopup>();
    ShowAndHide<PauseMenu>();
    ShowAndHide<SettingsPopup>();
    ShowAndHide<TextFeedback>();
    ShowAndHide<TransitionPopup>();
}

TEST_F(Panels, AListedTemplateMakesItsPanelOnceAndDisappearAllHidesEveryPanel) {
    const std::vector<AssetRef<ObjectTemplate>> listed = Service().GetPanelPrefabsOfType<PauseMenu>();
    ASSERT_EQ(listed.size(), 1u);
    IPanel* pause = Service().TryCreate(*listed[0]);
    ASSERT_TRUE(pause);
    // Both sides are compared as IPanel pointers, so the check is about the object and not about
    // which base the pointer refers to.
    EXPECT_EQ(pause, static_cast<IPanel*>(&Service().Create<PauseMenu>()));
    EXPECT_EQ(Service().Create(*listed[0], std::nullopt), pause) << "Not instantiable: the one made is given again.";

    Finish(Service().Appear<PauseMenu>());
    Finish(Service().Appear<HomePanel>());
    const HomePanel& home = *Service().TryGet<HomePanel>();
    ASSERT_TRUE(home.GetCanvas().IsEnabled());
    Finish(Service().DisappearAll());
    EXPECT_FALSE(pause->GetCanvas().IsEnabled());
    EXPECT_FALSE(home.GetCanvas().IsEnabled());
    EXPECT_EQ(static_cast<IPanel*>(Service().TryGet<PauseMenu>()), pause)
        << "A panel that is not destroyed when hidden stays known.";
}

TEST_F(Panels, APanelIsWholeHoweverItsShowingAndHidingWereCutShort) {
    auto& panel = Service().Create<PauseMenu>();
    const SceneObject& card = *panel.Owner().Children()[1];
    // All sixteen pairs are tried. 0 hides the panel before a frame has passed, 1 and 6 break into
    // the movement, and 40 frames give it about two thirds of a second.
    for (const int showing : {0, 1, 6, 40}) {
        for (const int hiding : {0, 1, 6, 40}) {
            SCOPED_TRACE(fmt::format("shown for {} frames, hidden for {}", showing, hiding));
            // Neither of these is awaited, so the next call meets a transition that may still be
            // running.
            panel.AppearAsync().Detach();
            RunFrames(showing);
            panel.DisappearAsync().Detach();
            RunFrames(hiding);
            Finish(panel.AppearAsync());
            // If a cut-off transition were still alive, this half second would let it spoil the
            // alpha or the scale after the panel was reported as shown.
            RunSeconds(0.5);
            EXPECT_TRUE(panel.GetCanvas().IsEnabled());
            EXPECT_EQ(panel.GetCanvasGroup().Alpha(), 1);
            EXPECT_EQ(card.LocalScale(), Vector3(1));
            // Hides the panel fully so that the next pair starts from the same state.
            Finish(panel.DisappearAsync());
        }
    }
}

TEST_F(Panels, TheSettingsPopupSwitchesTheSoundAndClosesItself) {
    Finish(Service().Appear<SettingsPopup>());
    // The sound is on at first, so the first tap must switch it off and the second on again. The
    // pause after each tap lets the switch settle.
    for (const bool enabled : {false, true}) {
        ASSERT_TRUE(Tap("Sound"));
        EXPECT_EQ(Resolve<ISoundService>().IsSoundEnabled(), enabled);
        RunSeconds(0.5);
    }
    ASSERT_TRUE(Tap("Close"));
    RunSeconds(0.5);
    EXPECT_FALSE(Service().TryGet<SettingsPopup>()->GetCanvas().IsEnabled());
}

TEST_F(Panels, EverySwitchShowsWhatItsServiceHoldsWhicheverSwitchFlippedIt) {
    const auto isOn = [this](std::string_view name) {
        return name == "Sound" ? Resolve<ISoundService>().IsSoundEnabled() : Resolve<IHapticService>().IsEnabled();
    };
    const SceneObject& gear = *Service().TryGet<GameSystem::GamePlayMenu>()->Owner().FindChild("Settings");
    // The foldout shows its state through the picture, so the texture's file name tells which one
    // is in use.
    const auto foldoutShowsOn = [&](std::string_view name) {
        const Sprite& sprite = *gear.FindChild(name)->Require<Image>().GetSprite();
        return sprite.GetTexture()->Path().ends_with("On.png");
    };
    // Made while both switches are on, and kept when it hides.
    Finish(Service().Appear<SettingsPopup>());
    // The popup now exists with both switches drawn as on. Later it must pick up changes that
    // happened while it was hidden.
    Finish(Service().Disappear<SettingsPopup>());
    const SettingsPopup& popup = *Service().TryGet<SettingsPopup>();
    // The popup shows its state through two captions, of which one is opaque and the other clear.
    // Asking for both means that a half-finished fade does not count as on.
    const auto popupShowsOn = [&](std::string_view name) {
        const SceneObject& slider = *popup.Owner().FindChild(fmt::format("Card/{}", name));
        return slider.FindChild("On")->Require<Text>().GetColor().a == 1 &&
               slider.FindChild("Off")->Require<Text>().GetColor().a == 0;
    };

    // Each switch is turned off in the foldout and back on in the popup, so both directions are
    // covered and the next round begins with everything on.
    for (const std::string_view name : {"Sound", "Haptics"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Tap("Settings"));
        RunSeconds(1);
        ASSERT_TRUE(Tap(name)) << "the foldout's switch";
        RunSeconds(0.5);
        ASSERT_FALSE(isOn(name));
        EXPECT_FALSE(foldoutShowsOn(name));

        Finish(Service().Appear<SettingsPopup>());
        RunSeconds(0.5);
        EXPECT_FALSE(popupShowsOn(name)) << "The popup was made while the switch was on.";
        ASSERT_TRUE(Tap(name)) << "the popup's switch";
        RunSeconds(0.5);
        ASSERT_TRUE(isOn(name));
        EXPECT_TRUE(popupShowsOn(name));
        EXPECT_TRUE(foldoutShowsOn(name));
        Finish(Service().Disappear<SettingsPopup>());
    }
}

TEST_F(Panels, TheSettingsGearUnfoldsItsMenuAndFoldsItAgainByItself) {
    // The high sorting order puts this canvas above the game's own, so that the taps reach the
    // gear. The menu starts at 128 units in height and is expected to reach 256 when unfolded.
    const auto original = Engine().Assets().Parse<ObjectTemplate>(R"({"components": {"Canvas": {"sortingOrder": 30000}},
        "children": [{"name": "Menu", "components": {"RectTransform": {"size": [128, 128]}}, "children": [
            {"name": "Gear", "components": {"RectTransform": {"size": [128, 128]}, "Image": {}, "Button": {},
                "ToggleSettingsButton": {"iconTransform": "Icon", "parentTransform": "Menu", "autoCloseWaitTime": 2}},
             "children": [{"name": "Icon", "components": {"RectTransform": {}}}]}]}]})");
    const SceneObject& canvas = GameScene().Instantiate(original);
    const auto& menu = canvas.FindChild("Menu")->Require<RectTransform>();
    const SceneObject& icon = *canvas.FindChild("Menu/Gear/Icon");
    RunFrames();

    ASSERT_TRUE(Tap("Gear"));
    RunSeconds(0.5);
    EXPECT_EQ(menu.SizeDelta(), Vector2(128, 256));
    // Half a turn may be given as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(icon.LocalEulerAngles().z), 180, 0.5);

    // By now 2.5 seconds have passed since the tap, which is more than the two seconds of
    // autoCloseWaitTime plus the folding.
    RunSeconds(2);
    EXPECT_EQ(menu.SizeDelta(), Vector2(128, 128)) << "It folds by itself.";
    EXPECT_NEAR(icon.LocalEulerAngles().z, 0, 0.5);

    ASSERT_TRUE(Tap("Gear"));
    RunSeconds(0.5);
    ASSERT_TRUE(Tap("Gear"));
    RunSeconds(0.5);
    EXPECT_EQ(menu.SizeDelta(), Vector2(128, 128)) << "A second tap folds it.";
    ASSERT_TRUE(Tap("Gear"));
    // Counted from the first of these three taps, the menu folds at 0.5, unfolds again at 1 and is
    // checked at 2.5 seconds. A fold left over from the first unfolding would have come at 2; the
    // one that belongs to the last is not due until 3.
    RunSeconds(1.5);
    EXPECT_EQ(menu.SizeDelta(), Vector2(128, 256)) << "The fold that the first unfolding put off is not heard.";
}

TEST_F(Panels, UnderANotchThePanelsKeepToTheSafeAreaAndOnTheDesktopFillTheScreen) {
    Get<Screen>().SetSize({1080, 2340});
    Platform::DeviceReading notched = Platform::DeviceStatusPlugin::Calm;
    // Out of a height of 2340 the insets leave 2340 - 80 - 40 = 2220, with the upper edge at 2260.
    notched.safeAreaInsets = {.top = 80, .bottom = 40};
    Get<Platform::DeviceStatusPlugin>().Script(notched);
    Finish(Service().Appear<HomePanel>());
    RunFrames(2);
    const HomePanel& home = *Service().TryGet<HomePanel>();
    // Works out the corner anew on each call, so the same lambda serves before and after the
    // insets change. Corner 0 is the lower left one and corner 2 the upper right.
    const auto onScreen = [&home](int corner) {
        return home.GetCanvas().WorldToScreen(home.GetRectTransform().WorldCorners()[corner]);
    };
    // A banner's strip at the bottom is kept as well.
    const float inset = Get<Screen>().BottomInset();
    EXPECT_NEAR(onScreen(0).x, 0, 0.5);
    // The larger of the two insets wins; they are not added together.
    EXPECT_NEAR(onScreen(0).y, std::max(40.0f, inset), 0.5);
    EXPECT_NEAR(onScreen(2).x, 1080, 0.5);
    EXPECT_NEAR(onScreen(2).y, 2260, 0.5);
    EXPECT_TRUE(WasLogged("New safe area applied to Canvas: x=0, y=40, w=1080, h=2220 on full extents w=1080, h=2340"));

    Get<Platform::DeviceStatusPlugin>().Script(Platform::DeviceStatusPlugin::Calm);
    // The new reading needs frames to reach the panel, so the corners are not checked at once.
    RunFrames(2);
    EXPECT_NEAR(onScreen(0).y, inset, 0.5);
    EXPECT_NEAR(onScreen(2).y, 2340, 0.5);
}

using Effects = Panels;

TEST_F(Effects, AParticleEffectIsUsedAgainOnlyOnceItIsOver) {
    auto& particles = Resolve<Particles::ParticleService>();
    const Particles::ParticleComponent& first = particles.Play("Confetti", {{.position = {1, 2, 3}}});
    EXPECT_EQ(first.Owner().Position(), Vector3(1, 2, 3));
    // The first effect is still playing, so a second request must get another component and leave
    // the first alone.
    EXPECT_NE(&particles.Play("Confetti"), &first);
    // Waits for the first effect to end, whatever its length, with five seconds as the limit. Only
    // then may the same component be handed out again.
    ASSERT_TRUE(RunUntil([&] { return !first.Initialize(); }, 5));
    EXPECT_EQ(&particles.Play("Confetti"), &first);
    EXPECT_ANY_THROW(particles.Play("Fireworks"));
}

TEST_F(Effects, AFloatingImageRisesFadesAndBeginsAfreshWhenUsedAgain) {
    using namespace FloatingImageSystem;
    // The second pass repeats the checks on an effect that has already risen and faded, so a
    // height or alpha that was not reset would fail at its start.
    for (int use = 0; use < 2; ++use) {
        Resolve<FloatingImageService>().Play("General",
                                             {.position = Vector3(100, 200, 0), .positionType = PositionType::UI});
        const auto images = GameScene().Objects().back()->FindAllInChildren<FloatingImageComponent>(Inactive::Include);
        // Inactive images are searched as well, so a spare one left beside the image in use would
        // be counted here.
        ASSERT_EQ(images.size(), 1u);
        const FloatingImageComponent& image = *images.front();
        EXPECT_NEAR(image.Owner().LocalPosition().y, 200, 0.01);
        EXPECT_EQ(image.GetCanvasGroup().Alpha(), 1);
        RunSeconds(0.7);
        EXPECT_GT(image.Owner().LocalPosition().y, 300);
        EXPECT_LT(image.GetCanvasGroup().Alpha(), 0.6);
        // Together with the 0.7 seconds above this makes 1.2, after which the image must have
        // switched itself off.
        RunSeconds(0.5);
        EXPECT_FALSE(image.Owner().IsActiveInHierarchy());
    }
}

} // namespace
} // namespace Quorvane::Testing
