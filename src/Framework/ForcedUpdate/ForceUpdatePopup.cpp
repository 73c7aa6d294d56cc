/*
 * Builds the store address and the popup's texts, actions and buttons from the injected
 * configuration and settings. Inject has to come before Prepare, which reads both, and Prepare
 * before UpdateApp, which opens the address it built. A click on the confirm button runs the
 * stored action, and that leads to UpdateApp.
 */
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"

#include "Engine/Http/Url.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Rating/RatingBuildSettings.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane::Framework {

void ForceUpdatePopup::Describe(Fields& fields) {
    ConfirmationPopup::Describe(fields);
    fields.Add("appStoreHost", _appStoreHost).Add("playStoreHost", _playStoreHost);
}

void ForceUpdatePopup::Inject(Injector& injector) {
    // The base takes its own dependencies first; then come those that only this popup needs.
    ConfirmationPopup::Inject(injector);
    injector.Fill(_application);
    Construct(injector.Get<OrbinFrameworkConfigs>(), injector.Get<OrbinFrameworkSettings>());
}

void ForceUpdatePopup::Construct(const OrbinFrameworkConfigs& configs, const OrbinFrameworkSettings& settings) {
    _configs = &configs;
    _settings = &settings;
}

void ForceUpdatePopup::Prepare() {
    // Both addresses are built and the platform's own is chosen when the value is read. A store id
    // of 123 ends the first path in "id123".
    _storeUrl = OrbinPlatformSpecificString(
        "https://" + _appStoreHost + "/us/app/id" + EscapeUrlPart(_settings->appleStoreId.value_or("")),
        "https://" + _playStoreHost + "/store/apps/details?" +
            BuildQuery({{"id", std::string(RatingBuildSettings::ApplicationIdentifier)}}));
    const bool forced = _configs->Data().forceToUpdate;
    if (forced) {
        // The empty second action gives a forced update nothing to run on rejection.
        Initialize([this] { UpdateApp(); }, {}, "Update Required", "A new version of the app is required to continue.");
    } else {
        Initialize([this] { UpdateApp(); }, [this] { Close(); }, "Update Available",
                   "A new version of the app is available. Would you like to update now?");
    }
    // A template may carry a close button; a forced update must not be put off by it any more than by the reject one.
    for (Button* putOff : {RejectButton(), CloseButton()}) {
        // Either button may be missing from a template. Setting the state both ways brings the
        // buttons back when a forced showing is followed by an optional one.
        if (putOff)
            putOff->Owner().SetActive(!forced);
    }
    if (Button* confirm = ConfirmButton())
        confirm->Owner().SetActive(true);
}

void ForceUpdatePopup::OnConfirmButtonClicked() {
    if (ConfirmButtonAction)
        ConfirmButtonAction();
}

void ForceUpdatePopup::UpdateApp() {
    _application->OpenUrl(_storeUrl.Value());
}

} // namespace Quorvane::Framework
