// The popup handler and the stock popups: one instance of each kind, the scale-in and the backdrop's fade, the close
// signal, and the handlers that the stock popups attach to their buttons.
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"
#include "Framework/Popups/PopupTest.h"
#include "Framework/Popups/StockPopups.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A confirmation popup and an info popup whose content is a card, over a half-transparent backdrop.
constexpr std::string_view Templates = R"([
  {"name": "Ask", "components": {"RectTransform": {}, "Image": {"color": "#00000080"},
     "ConfirmationPopup": {"background": ".", "popupContent": "AskCard", "titleText": "AskTitle",
                           "confirmButton": "Yes", "rejectButton": "No", "closeButton": "Shut"}},
   "children": [{"name": "AskCard", "components": {"RectTransform": {"size": [600, 600]}}, "children": [
     {"name": "AskTitle", "components": {"RectTransform": {"size": [500, 100]}, "Text": {"text": "Authored"}}},
     {"name": "Yes", "components": {"RectTransform": {"position": [0, -100], "size": [200, 80]}, "Image": {},
                                    "Button": {}}},
     {"name": "No", "components": {"RectTransform": {"position": [0, -200], "size": [200, 80]}, "Image": {},
                                   "Button": {}}},
     {"name": "Shut", "components": {"RectTransform": {"position": [0, 200], "size": [80, 80]}, "Image": {},
                                     "Button": {}}}]}]},
  {"name": "Tell", "components": {"RectTransform": {},
     "MultiButtonPopup": {"buttonsContainer": "Row", "buttonTemplate":
        {"name": "Choice", "components": {"RectTransform": {"size": [200, 80]}, "Image": {}, "Button": {}},
         "children": [{"name": "ChoiceLabel", "components": {"RectTransform": {}, "Text": {"text": ""}}}]}}},
   "children": [{"name": "Row", "components": {"RectTransform": {"size": [600, 100]}}}]}
])";

// Checks the popup handler and the stock popups by showing them from small templates, stepping
// frames and reading the card's scale and the backdrop's alpha. The fixture spawns one handler per
// test. Taps reach the buttons by name, and the inherited list of closed popups records each close
// in order, so tests clear it when earlier closes would disturb a match. The last two tests build
// on PopupTest directly, because they need other templates than the fixture's.
class PopupHandlerTest : public PopupTest {
protected:
    PopupHandlerTest() : handler(SpawnHandler(Templates)) {}

    // Works for the "Ask" template only, since "Tell" has no AskCard. It reads x alone.
    static float ContentScale(OrbinPopup& popup) { return popup.Owner().FindChild("AskCard")->LocalScale().x; }
    // The backdrop is the Image on the popup's root object, which "Tell" does not have.
    static float BackdropAlpha(OrbinPopup& popup) { return popup.Owner().Require<Image>().GetColor().a; }

    // A reference to an object that lives in the scene, so it must be bound in the constructor's
    // initializer list.
    OrbinPopupHandler& handler;
};

TEST_F(PopupHandlerTest, ShowsOneInstanceOfEachKindAndAnimatesItOnlyWhenItWasHidden) {
    ConfirmationPopup* popup = handler.Show<ConfirmationPopup>(0);
    ASSERT_NE(popup, nullptr);
    // Read before any frame has run: Show itself puts scale and alpha to 0, so the popup is never
    // drawn at full size first. The 0 passed to the handler is therefore not a duration, unlike
    // the argument of the popup's own Show.
    EXPECT_EQ(ContentScale(*popup), 0);
    EXPECT_EQ(BackdropAlpha(*popup), 0);
    RunFrames(3);
    EXPECT_GT(ContentScale(*popup), 0);
    RunSeconds(0.5);
    EXPECT_EQ(ContentScale(*popup), 1);
    // The template's color is #00000080. Its last byte, 0x80, is 128, so the fade must end at 128
    // / 255, about 0.5, and not at full opacity.
    EXPECT_FLOAT_EQ(BackdropAlpha(*popup), 128.0f / 255);

    EXPECT_EQ(handler.Show<ConfirmationPopup>(0), popup);
    EXPECT_EQ(ContentScale(*popup), 1) << "A popup that shows already is not animated again.";
    EXPECT_EQ(handler.GetActivePopup<ConfirmationPopup>(), popup);

    // Close takes effect within the call: the signal, the inactive object and the handler's answer
    // are all checked without a frame in between.
    popup->Close();
    EXPECT_THAT(closed, ElementsAre(popup));
    EXPECT_FALSE(popup->Owner().IsActiveSelf());
    EXPECT_EQ(handler.GetActivePopup<ConfirmationPopup>(), nullptr);

    EXPECT_EQ(handler.Show<ConfirmationPopup>(0), popup) << "The closed instance is reused.";
    EXPECT_LT(ContentScale(*popup), 0.5f) << "It scales in again.";
    RunSeconds(0.5);
    EXPECT_EQ(ContentScale(*popup), 1);
    EXPECT_FLOAT_EQ(BackdropAlpha(*popup), 128.0f / 255) << "It fades to the alpha that it had when shown.";
}

TEST_F(PopupHandlerTest, APopupWhoseObjectWasDestroyedIsMadeAgain) {
    ConfirmationPopup* first = handler.Show<ConfirmationPopup>(0);
    first->Owner().Destroy();
    // Gives the destruction a frame to take effect before the handler is asked again.
    RunFrames(1);
    ConfirmationPopup* second = handler.Show<ConfirmationPopup>(0);
    ASSERT_NE(second, nullptr);
    // Exactly one entry, so the destroyed popup has left no trace in the handler. Comparing the
    // two pointers would prove little, as a new object may get an old address.
    EXPECT_THAT(handler.GetAllActivePopups(), ElementsAre(second));
    EXPECT_EQ(handler.Show<ConfirmationPopup>(0), second);
}

TEST_F(PopupHandlerTest, TheScaleOvershootsBeforeItSettles) {
    ConfirmationPopup* popup = handler.Show<ConfirmationPopup>(0);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // The peak lies somewhere inside the animation, so the scale is sampled after each of the
        // 30 frames and the largest is kept. The end value alone would look the same without an
        // overshoot.
        highest = std::max(highest, ContentScale(*popup));
    }
    EXPECT_GT(highest, 1.01f);
    EXPECT_EQ(ContentScale(*popup), 1);
}

TEST_F(PopupHandlerTest, AKindWithoutATemplateGivesNothingAndIsLogged) {
    // The fixture's templates hold only a ConfirmationPopup and a MultiButtonPopup.
    EXPECT_EQ(handler.Show<InfoPopup>(0), nullptr);
    EXPECT_TRUE(WasLogged("Popup of type InfoPopup not found in the popup templates list."));
    EXPECT_THAT(handler.GetAllActivePopups(), IsEmpty());
}

TEST_F(PopupHandlerTest, CloseAllPopupsClosesOnlyThoseThatShow) {
    ConfirmationPopup* ask = handler.Show<ConfirmationPopup>(0);
    MultiButtonPopup* tell = handler.Show<MultiButtonPopup>(0);
    ASSERT_NE(tell, nullptr);
    // Showing a second kind leaves the first one open, and the list follows the order of showing.
    EXPECT_THAT(handler.GetAllActivePopups(), ElementsAre(ask, tell));
    handler.Hide<MultiButtonPopup>();
    // Drops whatever hiding recorded, so that only the closes made by CloseAllPopups are compared.
    // The hidden popup must not be closed again.
    closed.clear();

    handler.CloseAllPopups();
    EXPECT_THAT(closed, ElementsAre(ask));
    EXPECT_THAT(handler.GetAllActivePopups(), IsEmpty());
}

TEST_F(PopupHandlerTest, AZeroDurationScalesInAtOnceAndAStoppedClockHoldsTheAnimation) {
    ConfirmationPopup* popup = handler.Show<ConfirmationPopup>(0);
    // Two frames leave the fade unfinished, so the popup is closed with its alpha somewhere below
    // the authored one. The last check depends on this.
    RunFrames(2);
    popup->Close();
    // This goes to the popup itself, where the argument is the duration: with 0 the scale is 1
    // before any frame runs.
    popup->Show(0);
    EXPECT_EQ(ContentScale(*popup), 1);
    popup->Close();

    // The animation follows scaled time, so at scale 0 ten frames must not move it at all, which
    // allows exact comparison of the floats.
    Get<Time>().SetScale(0);
    popup->Show(OrbinPopup::ShowDuration);
    const float firstScale = ContentScale(*popup);
    const float firstAlpha = BackdropAlpha(*popup);
    RunFrames(10);
    EXPECT_EQ(ContentScale(*popup), firstScale) << "Both stay at their first step.";
    EXPECT_EQ(BackdropAlpha(*popup), firstAlpha);
    EXPECT_LT(firstScale, 1);
    // Time has to flow again for the held animation to reach its end. It carries on without a new
    // Show.
    Get<Time>().SetScale(1);
    RunSeconds(0.5);
    EXPECT_EQ(ContentScale(*popup), 1);
    // Taking the current alpha as the target on each Show would end too faint here, since the
    // first fade was cut short.
    EXPECT_FLOAT_EQ(BackdropAlpha(*popup), 128.0f / 255)
        << "Closed during its fade, it still fades to the authored alpha.";
}

TEST_F(PopupHandlerTest, ConfirmationButtonsRunTheLatestActionsOnceAndClose) {
    ConfirmationPopup* popup = handler.Show<ConfirmationPopup>(0);
    std::vector<std::string> ran;
    popup->Initialize([&] { ran.emplace_back("first confirm"); }, [&] { ran.emplace_back("first reject"); });
    // The second call replaces both actions, so the "first" entries must never appear. A title of
    // nullopt keeps the template's "Authored", and the template names no label for the
    // description.
    popup->Initialize([&] { ran.emplace_back("confirm"); }, [&] { ran.emplace_back("reject"); }, std::nullopt,
                      "Described");
    EXPECT_EQ(popup->Owner().FindChild("AskCard/AskTitle")->Require<Text>().GetText(), "Authored");
    RunSeconds(0.5);

    ASSERT_TRUE(Quorvane::Testing::Tap("Yes"));
    EXPECT_THAT(ran, ElementsAre("confirm"));
    EXPECT_THAT(closed, ElementsAre(popup));

    // Shown again without a new Initialize: the actions outlive a close, so the tap on No still
    // adds "reject".
    handler.Show<ConfirmationPopup>(0);
    RunSeconds(0.5);
    ASSERT_TRUE(Quorvane::Testing::Tap("No"));
    handler.Show<ConfirmationPopup>(0);
    RunSeconds(0.5);
    ASSERT_TRUE(Quorvane::Testing::Tap("Shut"));
    // Shut closes without running either action, so three closes stand against two entries.
    EXPECT_THAT(ran, ElementsAre("confirm", "reject"));
    EXPECT_THAT(closed, ElementsAre(popup, popup, popup));
}

TEST_F(PopupHandlerTest, AddedButtonsCarryTheirTextAndLeaveThePopupOpen) {
    MultiButtonPopup* popup = handler.Show<MultiButtonPopup>(0);
    int clicks = 0;
    Button* button = popup->AddButton("Pick me", [&] { ++clicks; });
    ASSERT_NE(button, nullptr);
    // The text lands in the label below the button, which the template leaves empty.
    EXPECT_EQ(button->Owner().FindInChildren<Text>()->GetText(), "Pick me");
    RunSeconds(0.5);
    ASSERT_TRUE(Quorvane::Testing::Tap("Pick me"));
    EXPECT_EQ(clicks, 1);
    // Unlike the confirmation buttons, an added button runs its action only, and closing is left
    // to the caller.
    EXPECT_TRUE(popup->Owner().IsActiveSelf());
    EXPECT_THAT(closed, IsEmpty());
}

TEST_F(PopupTest, ABaseKindAndAKindDerivedFromItAreSeparateInstances) {
    OrbinPopupHandler& handler = SpawnShippedHandler();
    ConfirmationPopup* base = handler.Show<ConfirmationPopup>(0);
    ForceUpdatePopup* derived = handler.Show<ForceUpdatePopup>(0);
    ASSERT_NE(base, nullptr);
    // The lookup by kind accepts a template of a derived kind, so the popup shown for the base
    // kind is really a ForceUpdatePopup here.
    EXPECT_NE(dynamic_cast<ForceUpdatePopup*>(base), nullptr) << "The first template of a derived kind serves.";
    // Both objects may be of the same class, yet they are two. Instances are kept by the kind that
    // was asked for, and sharing one would let either request take over the other's popup.
    EXPECT_NE(static_cast<ConfirmationPopup*>(derived), base);
    EXPECT_THAT(handler.GetAllActivePopups(), ElementsAre(base, derived));
}

TEST_F(PopupTest, AMultiButtonPopupWithoutItsButtonTemplateAddsNothing) {
    OrbinPopupHandler& handler = SpawnHandler(R"([{"name": "Bare", "components": {"RectTransform": {},
                                                   "MultiButtonPopup": {}}}])");
    // The popup itself still shows without its fields. Only AddButton needs them, and it answers
    // with null and a log line, so callers have to check the result.
    MultiButtonPopup* popup = handler.Show<MultiButtonPopup>(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AddButton("Lost", {}), nullptr);
    EXPECT_TRUE(WasLogged("MultiButtonPopup: ButtonPrefab or ButtonsContainer not set."));
}

} // namespace
} // namespace Quorvane::Framework::Testing
