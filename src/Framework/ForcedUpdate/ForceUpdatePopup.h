// The popup of the update check. Its confirm button opens the game's page in the store and leaves the popup open.
// An optional update may be put off with the reject button; a forced one hides that button and any close button.
#pragma once

#include "Framework/Common/OrbinPlatformSpecific.h"
#include "Framework/Popups/StockPopups.h"

namespace Quorvane::Framework {

class OrbinFrameworkConfigs;
class OrbinFrameworkSettings;

class ForceUpdatePopup : public ConfirmationPopup {
public:
    /// Sets texts, actions and buttons from the configuration as it is now. The update check calls it at every
    /// showing: the popup is reused, and a restart may have made an optional update forced, or the other way round.
    void Prepare();
    /// Opens the store page of the running platform.
    void UpdateApp();

    const OrbinPlatformSpecificString& StoreUrl() const { return _storeUrl; }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    /// Runs the action only: the popup stays.
    void OnConfirmButtonClicked() override;

private:
    void Construct(const OrbinFrameworkConfigs& configs, const OrbinFrameworkSettings& settings);

    /// Host names, without scheme.
    std::string _appStoreHost = "apps.apple.com";
    std::string _playStoreHost = "play.google.com";
    OrbinPlatformSpecificString _storeUrl;
    Handle<Application> _application;
    const OrbinFrameworkConfigs* _configs = nullptr;
    const OrbinFrameworkSettings* _settings = nullptr;
};

} // namespace Quorvane::Framework
