// The consent platform's classes, by the names under which a phone's consent platform is reached:
//
//   "com.veltra.halvex.tcfconsent.Consent"    initialize(isChild, listener), showDialog(isOptionsDialog, listener),
//                                             isOptionsDialogRequired(), getStatus() 0 to 3,
//                                             setDebugSettings(isChild, isConsentLocation, clearData),
//                                             clearDebugSettings()
//   "com.veltra.halvex.tcfconsent.Log"        setEnabled(enabled)
//   "com.veltra.halvex.tcfconsent.Inspector"  getTcfString(), getAdditionalConsentsString(), exportBackup(),
//                                             importBackup(json)
//
// The listener is a proxy of "com.veltra.halvex.tcfconsent.Listener": onDialogShowing(), onSuccess(int status) and
// onError(int status, int error, String message).
#pragma once

#include <memory>

namespace Quorvane {
class Runtime;
}

namespace Quorvane::Platform {

class DesktopConsent;
class PlatformClasses;

/// The classes share the platform and keep it for as long as one of them is held.
void RegisterConsentClasses(PlatformClasses& classes, const std::shared_ptr<DesktopConsent>& consent);

/// Binds the dialogs and registers the classes over a platform that keeps its data in the engine's data folder.
void AddDesktopConsent(Runtime& runtime, PlatformClasses& classes);

} // namespace Quorvane::Platform
