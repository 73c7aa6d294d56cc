/*
 * Exposes one DesktopConsent to the platform bridge under three class names. AddDesktopConsent
 * creates the dialogs and the platform and hands the platform to RegisterConsentClasses, whose
 * lambdas forward each named method to it. The lambdas hold shared pointers, so the three classes
 * act on the same choice, and the platform ends, waiting for its worker, when the last holder lets
 * go.
 */
#include "Platform/Consent/DesktopConsentClasses.h"

#include "Engine/Core/Runtime.h"
#include "Platform/Bridge/PlatformMethods.h"
#include "Platform/Consent/ConsentDialogs.h"
#include "Platform/Consent/DesktopConsent.h"

namespace Quorvane::Platform {

void RegisterConsentClasses(PlatformClasses& classes, const std::shared_ptr<DesktopConsent>& consent) {
    using Listener = std::shared_ptr<PlatformProxy>;
    auto main = std::make_shared<PlatformMethods>();
    main->Define<bool, Listener>(
            "initialize", [consent](bool isChild, const Listener& listener) { consent->Initialize(isChild, listener); })
        .Define<bool, Listener>("showDialog",
                                [consent](bool isOptionsDialog, const Listener& listener) {
                                    consent->ShowDialog(isOptionsDialog, listener);
                                })
        .Define("isOptionsDialogRequired", [consent] { return consent->IsOptionsDialogRequired(); })
        .Define("getStatus", [consent] { return static_cast<int>(consent->Status()); })
        .Define<bool, bool, bool>("setDebugSettings",
                                  [consent](bool isChild, bool isConsentLocation, bool clearData) {
                                      consent->SetDebugSettings(isChild, isConsentLocation, clearData);
                                  })
        .Define("clearDebugSettings", [consent] { consent->ClearDebugSettings(); });
    classes.Register("com.veltra.halvex.tcfconsent.Consent", main);

    auto log = std::make_shared<PlatformMethods>();
    log->Define<bool>("setEnabled", [consent](bool enabled) { consent->SetLoggingEnabled(enabled); });
    classes.Register("com.veltra.halvex.tcfconsent.Log", log);

    auto inspector = std::make_shared<PlatformMethods>();
    inspector->Define("getTcfString", [consent] { return consent->TcString(); })
        .Define("getAdditionalConsentsString", [consent] { return consent->AdditionalConsents(); })
        .Define("exportBackup", [consent] { return consent->ExportBackup(); })
        .Define<std::string>("importBackup", [consent](const std::string& json) { consent->ImportBackup(json); });
    classes.Register("com.veltra.halvex.tcfconsent.Inspector", inspector);
}

void AddDesktopConsent(Runtime& runtime, PlatformClasses& classes) {
    // Added first, because the platform takes a handle to the dialogs, which it tests on the main
    // thread before showing one.
    auto& dialogs = runtime.Add<ConsentDialogs>(runtime.Scenes(), runtime.Assets(), runtime.GetTime());
    // Constructing the platform reads the file at once, so a choice from an earlier run is there
    // before initialize is called. An empty data folder gives an empty path, and nothing is read
    // or written.
    RegisterConsentClasses(classes, std::make_shared<DesktopConsent>(runtime.Get<MainThread>(), Handle(&dialogs),
                                                                     ConsentFilePath(runtime.Options().dataFolder)));
}

} // namespace Quorvane::Platform
