// Buttons that stand for one identity provider of the backend, with its name and icon. Signing in, out, linking and
// unlinking are not connected yet: their handlers do nothing, and only what reports to the player is in place.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Popups/Account/CloudProgress.h"
#include "HalvexClient/Session/PlayerRecords.h"

namespace Quorvane {
class AssetLibrary;
class Button;
class Image;
class Text;
} // namespace Quorvane

namespace Quorvane::Framework {

class IOrbinFrameworkGateway;
class OrbinPopupHandler;

using NetworkProvider = Veltra::Halvex::NetworkProvider;

/// "Facebook", "Editor", "Google", "Apple", or "None" for every other provider.
std::string_view ProviderDisplayName(NetworkProvider provider);

class BaseProviderButtonHandler : public Component {
public:
    /// Where the icons lie: the display name and ".png" follow.
    static constexpr std::string_view IconFolder = "ui/framework-popups/Icons/";

    virtual void SetProvider(NetworkProvider provider);
    NetworkProvider Provider() const { return _provider; }

    /// Closes every popup and shows the status popup with these texts. Without a popup handler it only logs.
    void ShowStatusPopup(std::string title, std::string message);
    /// Cancels what used the current token, and gives a new one.
    CancellationToken RefreshToken() { return _cancellation.Renew(); }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    void OnDestroy() override;
    void UpdateDisplay();

    IOrbinFrameworkGateway& Gateway() const { return *_gateway; }
    /// Null, after logging it, once the popup handler is gone with its canvas.
    OrbinPopupHandler* AvailablePopupHandler() const;
    CancellationToken Token() const { return _cancellation.Token(); }
    /// Waits, a frame at a time, until the framework is ready.
    Task<> WaitForGateway(CancellationToken token);

private:
    bool _useLogo = true;
    bool _useText = false;
    Handle<Image> _providerLogoImage;
    Handle<Text> _providerNameText;
    Handle<AssetLibrary> _assets;
    Handle<IOrbinFrameworkGateway> _gateway;
    Handle<OrbinPopupHandler> _popupHandler;
    NetworkProvider _provider = NetworkProvider::ProviderDummy;
    CancellationSource _cancellation;
};

class LinkButtonHandler final : public BaseProviderButtonHandler {
public:
    /// Shows the provider, then waits for the framework to be ready.
    void SetProvider(NetworkProvider provider) override;
    void SetupButton() {}
    void HandleLinkClick() {}
    void HandleUnlinkClick() {}
    void OnProviderAlreadyLinked();

    void Describe(Fields& fields) override;

private:
    Handle<Button> _actionButton;
    Handle<SceneObject> _linkIndicator;
    bool _isLinked = false;
    bool _isMainProvider = false;
    Task<> _waiting;
};

class LoginButtonHandler final : public BaseProviderButtonHandler {
public:
    /// Shows the provider, then waits for the framework to be ready.
    void SetProvider(NetworkProvider provider) override;
    void SetupButton() {}
    void HandleLoginClick() {}
    void HandleLogoutClick() {}
    /// Lets the player choose between the two progresses. When the conflict popup cannot be shown the local one is
    /// kept, so that whoever waits always hears.
    void OnConflict(std::string conflictingAccountId, CompletionSource<CloudProgress> choice);

    void Describe(Fields& fields) override;

private:
    Handle<Button> _actionButton;
    Task<> _waiting;
};

} // namespace Quorvane::Framework
