/*
 * Shows a provider's name and icon on a button and turns account events into popups. SetProvider
 * stores the provider and redraws; the link and login handlers then also keep a wait for the
 * gateway, bound to a token that is cancelled on destruction. Injection has to come first, since
 * that wait dereferences the gateway. Popups are reached through one checked accessor, so a lost
 * popup handler ends in a log entry.
 */
#include "Framework/Popups/Account/ProviderButtonHandlers.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Popups/Account/AccountPopups.h"
#include "Framework/Popups/OrbinPopupHandler.h"

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "BaseProviderButtonHandler";

} // namespace

// The name is also the file name of the icon, so changing one here means renaming the image as
// well. Providers without a case look for an icon called None.
std::string_view ProviderDisplayName(NetworkProvider provider) {
    switch (provider) {
    case NetworkProvider::ProviderFacebook: return "Facebook";
    case NetworkProvider::ProviderDummy: return "Editor";
    case NetworkProvider::ProviderGoogle: return "Google";
    case NetworkProvider::ProviderSignInWithApple: return "Apple";
    default: return "None";
    }
}

void BaseProviderButtonHandler::Describe(Fields& fields) {
    fields.Add("useLogo", _useLogo).Add("useText", _useText);
    fields.Add("providerLogoImage", _providerLogoImage).Add("providerNameText", _providerNameText);
}

void BaseProviderButtonHandler::Inject(Injector& injector) {
    injector.Fill(_assets, _gateway, _popupHandler);
}

void BaseProviderButtonHandler::SetProvider(NetworkProvider provider) {
    _provider = provider;
    UpdateDisplay();
}

void BaseProviderButtonHandler::UpdateDisplay() {
    const std::string name(ProviderDisplayName(_provider));
    if (_useText && _providerNameText)
        _providerNameText->SetText(name);
    // A button set up without a logo is no error, so it leaves quietly; the text above has been
    // updated by then.
    if (!_useLogo || !_providerLogoImage)
        return;
    // For ProviderGoogle this gives ui/framework-popups/Icons/Google.png.
    const std::string path = std::string(IconFolder) + name + ".png";
    // A missing library and a missing file both end in the log, and the image keeps the sprite it
    // had.
    if (_assets && _assets->Exists(path))
        _providerLogoImage->SetSprite(_assets->Load<Sprite>(path));
    else
        OrbinLog::LogError(Tag, "Failed to load sprite for provider: " + name);
}

void BaseProviderButtonHandler::ShowStatusPopup(std::string title, std::string message) {
    OrbinPopupHandler* handler = AvailablePopupHandler();
    if (!handler)
        return;
    // Comes before Show, because afterwards it would close the status popup as well.
    handler->CloseAllPopups();
    if (auto* popup = handler->Show<AuthenticationStatusPopup>(0))
        popup->Initialize(std::move(title), std::move(message), {});
}

OrbinPopupHandler* BaseProviderButtonHandler::AvailablePopupHandler() const {
    if (!_popupHandler)
        OrbinLog::LogError(Tag, "_popupHandler is null");
    return _popupHandler.Get();
}

Task<> BaseProviderButtonHandler::WaitForGateway(CancellationToken token) {
    // The condition reads the gateway through this, so the wait must not outlive the component;
    // OnDestroy cancels the token for that reason.
    co_await WaitUntil([this] { return _gateway->IsReady(); }, token);
}

void BaseProviderButtonHandler::OnDestroy() {
    _cancellation.Cancel();
}

void LinkButtonHandler::Describe(Fields& fields) {
    BaseProviderButtonHandler::Describe(fields);
    fields.Add("actionButton", _actionButton).Add("linkIndicator", _linkIndicator);
}

void LinkButtonHandler::SetProvider(NetworkProvider provider) {
    BaseProviderButtonHandler::SetProvider(provider);
    // The name and icon are already in place, so the button does not stay blank until the gateway
    // is ready. A second call replaces the task of the first.
    _waiting = WaitForGateway(Token());
}

void LinkButtonHandler::OnProviderAlreadyLinked() {
    ShowStatusPopup("Provider Already Linked", "This provider is already linked to another account.");
}

void LoginButtonHandler::Describe(Fields& fields) {
    BaseProviderButtonHandler::Describe(fields);
    fields.Add("actionButton", _actionButton);
}

void LoginButtonHandler::SetProvider(NetworkProvider provider) {
    BaseProviderButtonHandler::SetProvider(provider);
    _waiting = WaitForGateway(Token());
}

void LoginButtonHandler::OnConflict(std::string conflictingAccountId, CompletionSource<CloudProgress> choice) {
    if (OrbinPopupHandler* handler = AvailablePopupHandler()) {
        // If an earlier conflict is still on screen, closing it settles its choice as Local before
        // Initialize puts the new source in its place.
        handler->CloseAllPopups();
        if (auto* popup = handler->Show<ConflictPopup>(0)) {
            popup->Initialize(std::move(conflictingAccountId), std::move(choice));
            // Both arguments have been moved into the popup, which now owes the answer; going on
            // would use a moved-from source.
            return;
        }
        OrbinLog::LogError(Tag, "Failed to show ConflictPopup");
    }
    // Reached without a popup handler and without a popup. In neither case has the source been
    // moved.
    choice.TrySetResult(CloudProgress::Local);
}

} // namespace Quorvane::Framework
