// The account pieces: the provider buttons' names and icons, the status popup, and the progress conflict, which always
// gives its waiter an answer.
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Popups/Account/AccountPopups.h"
#include "Framework/Popups/Account/ProviderButtonHandlers.h"
#include "Framework/Popups/PopupTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework::Testing {
namespace {

using testing::ElementsAre;

// Runs the account popups on a real scene, with a stub gateway bound in place of the framework.
// Most tests start at SpawnButton, which spawns a popup handler, binds it in the scene's container
// and then spawns the login button that works with both. From there a test calls the button or the
// handler directly, lets time run so that a popup can finish its scale-in, and taps buttons by
// name. Results are read from the list of closed popups, the log and the CompletionSource given to
// OnConflict. That source must come out answered on each path, whether the popup is used, closed,
// replaced or never shown.
class IdleGateway final : public IOrbinFrameworkGateway {
public:
    bool IsReady() const override { return ready; }
    const OrbinFrameworkServices& Services() const override { return _services; }
    void Restart() override {}
    void OnGamePlayed(GameEvent&, bool) override {}

    // Starts false, so a provider is set while the framework is still not ready, and its name and
    // icon must appear all the same. Only the last test turns it on.
    bool ready = false;

private:
    // Services() hands out a reference, so the object has to live as long as the gateway. It stays
    // as default-constructed.
    OrbinFrameworkServices _services;
};

class AccountPopupsTest : public PopupTest {
protected:
    // Bound under the interface type and before any test body runs, so the gateway is in the
    // container by the time SpawnButton makes a button.
    AccountPopupsTest() { GetScene().GetContainer().BindInstance<IOrbinFrameworkGateway>(gateway); }

    /// A login button with both a name and an icon, on a canvas whose handler has the shipped templates or none.
    LoginButtonHandler& SpawnButton(bool withTemplates = true) {
        // "[]" gives a handler that exists but knows no templates, which is a different failure
        // from having no handler at all. It is bound before the button is spawned, so the button
        // can find it.
        OrbinPopupHandler& handler = withTemplates ? SpawnShippedHandler() : SpawnHandler("[]");
        GetScene().GetContainer().BindInstance(handler);
        // The button's two fields name its own children, "Logo" and "Name", which ShownName and
        // HasIcon look up again. Renaming a child means changing all of these places.
        return Spawn(R"({"name": "Login", "components": {"Canvas": {}}, "children": [{"name": "Button",
                         "components": {"RectTransform": {}, "LoginButtonHandler": {"useText": true,
                         "providerLogoImage": "Logo", "providerNameText": "Name"}},
                         "children": [{"name": "Logo", "components": {"RectTransform": {}, "Image": {}}},
                                      {"name": "Name", "components": {"RectTransform": {}, "Text": {}}}]}]})")
            .FindChild("Button")
            ->Require<LoginButtonHandler>();
    }

    static std::string ShownName(const BaseProviderButtonHandler& button) {
        return button.Owner().FindChild("Name")->Require<Text>().GetText();
    }
    // Tells only that some sprite is set, not which one.
    static bool HasIcon(const BaseProviderButtonHandler& button) {
        return button.Owner().FindChild("Logo")->Require<Image>().GetSprite() != nullptr;
    }

    IdleGateway gateway;
};

TEST_F(AccountPopupsTest, ProvidersShowTheirNameAndIconAndTheRestShowNone) {
    LoginButtonHandler& button = SpawnButton();
    struct Case {
        NetworkProvider provider;
        std::string_view name;
    };
    // Providers without a name of their own read "None" but must still get an icon. The value cast
    // from 99 matches no case listed above it and has to end the same way as Steam.
    for (const auto& [provider, name] : std::initializer_list<Case>{
             {NetworkProvider::ProviderFacebook, "Facebook"},
             {NetworkProvider::ProviderDummy, "Editor"},
             {NetworkProvider::ProviderGoogle, "Google"},
             {NetworkProvider::ProviderSignInWithApple, "Apple"},
             {NetworkProvider::ProviderGameCenter, "None"},
             {NetworkProvider::ProviderSteam, "None"},
             {static_cast<NetworkProvider>(99), "None"},
         }) {
        // One button serves all the rounds, so the sprite of the round before would satisfy
        // HasIcon even if SetProvider had set nothing.
        button.Owner().FindChild("Logo")->Require<Image>().SetSprite(nullptr);
        button.SetProvider(provider);
        EXPECT_EQ(ShownName(button), name);
        EXPECT_TRUE(HasIcon(button)) << name;
    }
    EXPECT_FALSE(WasLogged("Failed to load sprite for provider"));
}

TEST_F(AccountPopupsTest, TheAccountPopupsComeUpFromTheShippedTemplatesAndLeadFromOneToAnother) {
    // The returned button is not needed here. The call is made for the handler with the shipped
    // templates, which it binds and the next line resolves.
    SpawnButton();
    OrbinPopupHandler& handler = GetScene().GetContainer().Resolve<OrbinPopupHandler>();
    // The pointer parameter only carries the type T and is never read, so a typed null does as
    // well as a real popup.
    const auto showing = [&handler]<class T>(T*) { return handler.GetActivePopup<T>() != nullptr; };

    ASSERT_NE(handler.Show<AuthenticationPopup>(0), nullptr);
    RunSeconds(0.5);
    // One tap does two things: it closes the authentication popup and brings up the linking popup,
    // with no frame run in between by the test.
    ASSERT_TRUE(Quorvane::Testing::Tap("Confirm"));
    EXPECT_FALSE(showing((AuthenticationPopup*)nullptr));
    LinkingPopup* linking = handler.GetActivePopup<LinkingPopup>();
    ASSERT_NE(linking, nullptr);
    RunSeconds(0.5);
    auto& provider = linking->Owner().FindChild("Card/Provider")->Require<LinkButtonHandler>();
    provider.SetProvider(NetworkProvider::ProviderGoogle);
    EXPECT_EQ(ShownName(provider), "Google");
    int added = 0;
    ASSERT_NE(linking->AddButton("Later", [&added] { ++added; }), nullptr);
    RunSeconds(0.1);
    ASSERT_TRUE(Quorvane::Testing::Tap("Later"));
    EXPECT_EQ(added, 1);
    // The added button ran its action without closing the popup, so Close is still there to be
    // tapped.
    ASSERT_TRUE(Quorvane::Testing::Tap("Close"));
    EXPECT_FALSE(showing(linking));

    // The same popup is shown again to take its other exit: Reject leads to the logout popup,
    // where Confirm ends the chain.
    handler.Show<AuthenticationPopup>(0);
    RunSeconds(0.5);
    ASSERT_TRUE(Quorvane::Testing::Tap("Reject"));
    ASSERT_TRUE(showing((LogoutPopup*)nullptr));
    RunSeconds(0.5);
    ASSERT_TRUE(Quorvane::Testing::Tap("Confirm"));
    EXPECT_FALSE(showing((LogoutPopup*)nullptr));

    // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
    // two distinct types, and the braced list could not be deduced from them.
    for (const auto show : {+[](OrbinPopupHandler& on) -> OrbinPopup* { return on.Show<LoginPopup>(0); },
                            +[](OrbinPopupHandler& on) -> OrbinPopup* {
                                ConnectionLostPopup* popup = on.Show<ConnectionLostPopup>(0);
                                // A missing template gives null here. Passing it on lets the
                                // assertion in the loop report it instead of a crash.
                                if (popup)
                                    popup->Initialize("Connection lost", "Your progress is kept.", {});
                                return popup;
                            }}) {
        OrbinPopup* popup = show(handler);
        ASSERT_NE(popup, nullptr);
        RunSeconds(0.5);
        // Emptied after the popup is up, so the list holds just what the tap on Close adds: one
        // entry, for this popup.
        closed.clear();
        ASSERT_TRUE(Quorvane::Testing::Tap("Close"));
        EXPECT_THAT(closed, ElementsAre(popup));
    }
}

TEST_F(AccountPopupsTest, TheStatusPopupReplacesWhatShowsWithTheGivenTexts) {
    LoginButtonHandler& button = SpawnButton();
    OrbinPopupHandler& handler = GetScene().GetContainer().Resolve<OrbinPopupHandler>();
    // Shown through the handler and not through OnConflict, so no one waits for an answer and only
    // the replacing is tested.
    ConflictPopup* conflict = handler.Show<ConflictPopup>(0);
    button.ShowStatusPopup("Signing in", "One moment.");
    EXPECT_THAT(closed, ElementsAre(conflict));
    AuthenticationStatusPopup* status = handler.GetActivePopup<AuthenticationStatusPopup>();
    ASSERT_NE(status, nullptr);
    button.ShowStatusPopup("Signed in", "Welcome back.");
    EXPECT_EQ(handler.GetActivePopup<AuthenticationStatusPopup>(), status) << "The instance is reused.";
    RunSeconds(0.5);
    EXPECT_EQ(status->Owner().FindChild("Card/Title")->Require<Text>().GetText(), "Signed in");
    EXPECT_EQ(status->Owner().FindChild("Card/Description")->Require<Text>().GetText(), "Welcome back.");
    // The conflict's close is already in the list and would break the exact match after the tap.
    closed.clear();
    ASSERT_TRUE(Quorvane::Testing::Tap("OK"));
    EXPECT_THAT(closed, ElementsAre(status)) << "The first showing's button handler is gone.";
    EXPECT_EQ(handler.GetActivePopup<AuthenticationStatusPopup>(), nullptr);
}

TEST_F(AccountPopupsTest, ChoosingTheCloudResolvesRemoteOnceThoughThePopupClosesTwice) {
    LoginButtonHandler& button = SpawnButton();
    CompletionSource<CloudProgress> choice;
    // The source is passed by reference and belongs to the test, so it has to outlive the popup's
    // use of it.
    button.OnConflict("acc-7", choice);
    ConflictPopup* popup = GetScene().GetContainer().Resolve<OrbinPopupHandler>().GetActivePopup<ConflictPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ConflictingAccountId(), "acc-7");
    RunSeconds(0.5);
    EXPECT_EQ(popup->Owner().FindChild("Card/Title")->Require<Text>().GetText(), "Progress Conflict Detected");

    closed.clear();
    ASSERT_TRUE(Quorvane::Testing::Tap("LoadCloud"));
    // One tap records two closes. A close without a choice answers Local, as the next test shows,
    // so the Remote result below proves that the choice came first and that the later close did
    // not replace it.
    EXPECT_THAT(closed, ElementsAre(popup, popup));
    ASSERT_TRUE(choice.IsDone());
    EXPECT_EQ(choice.Wait().Result(), CloudProgress::Remote);
}

TEST_F(AccountPopupsTest, ClosingTheConflictOrShowingAnotherPopupKeepsTheLocalProgress) {
    LoginButtonHandler& button = SpawnButton();
    for (const bool byCloseButton : {true, false}) {
        SCOPED_TRACE(byCloseButton);
        // A source takes one answer, so each round needs its own.
        CompletionSource<CloudProgress> choice;
        button.OnConflict("acc-7", choice);
        RunSeconds(0.5);
        // Neither path picks a side: the first taps the popup's own Close button, the second has
        // the status popup push the conflict away.
        if (byCloseButton)
            ASSERT_TRUE(Quorvane::Testing::Tap("Close"));
        else
            button.ShowStatusPopup("Signing in", "One moment.");
        ASSERT_TRUE(choice.IsDone());
        EXPECT_EQ(choice.Wait().Result(), CloudProgress::Local);
        RunSeconds(0.5);
    }
}

TEST_F(AccountPopupsTest, AConflictThatCannotBeShownKeepsTheLocalProgress) {
    LoginButtonHandler& button = SpawnButton(false);
    CompletionSource<CloudProgress> choice;
    button.OnConflict("acc-7", choice);
    // No frame runs after OnConflict, so the answer must be given within the call itself. A waiter
    // would otherwise hang on a popup that never came up.
    ASSERT_TRUE(choice.IsDone());
    EXPECT_EQ(choice.Wait().Result(), CloudProgress::Local);
    // The handler reports the missing template, then the button reports that its popup could not
    // be shown.
    EXPECT_TRUE(WasLogged("Popup of type ConflictPopup not found in the popup templates list."));
    EXPECT_TRUE(WasLogged("Failed to show ConflictPopup"));
}

TEST_F(AccountPopupsTest, WithoutAPopupHandlerNothingIsShownAndAConflictKeepsTheLocalProgress) {
    LoginButtonHandler& button = SpawnButton();
    // The button was spawned with a live handler and loses it afterwards. The immediate form is
    // used because no frame runs before the next call.
    GetScene().GetContainer().Resolve<OrbinPopupHandler>().Owner().DestroyImmediately();
    button.ShowStatusPopup("Signing in", "One moment.");
    CompletionSource<CloudProgress> choice;
    button.OnConflict("acc-7", choice);
    ASSERT_TRUE(choice.IsDone());
    EXPECT_EQ(choice.Wait().Result(), CloudProgress::Local);
    // One line comes from ShowStatusPopup and one from OnConflict. Matching the end of the line
    // leaves the prefix free.
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const std::string& line) { return line.ends_with("_popupHandler is null"); }),
              2);
    // Without a handler the button gives up before it tries to show anything, unlike the case with
    // an empty template list, which does log this.
    EXPECT_FALSE(WasLogged("Failed to show ConflictPopup"));
}

TEST_F(AccountPopupsTest, AProviderButtonWaitsForTheFrameworkUntilItIsDestroyed) {
    LoginButtonHandler& button = SpawnButton();
    button.SetProvider(NetworkProvider::ProviderGoogle);
    // The gateway is not ready during these frames, so whatever SetProvider left pending has to
    // last through them and then meet the change to ready.
    RunFrames(3);
    gateway.ready = true;
    RunFrames(2);
    button.SetProvider(NetworkProvider::ProviderFacebook);
    button.Owner().Destroy();
    // Frames run on after the destruction so that work still tied to the button would get its
    // chance to fail and be counted below.
    RunFrames(2);
    EXPECT_EQ(TakeUnhandledErrors(), 0);
}

} // namespace
} // namespace Quorvane::Framework::Testing
