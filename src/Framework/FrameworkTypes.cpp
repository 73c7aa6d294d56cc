/*
 * Adds the layer's installers, configurations, settings, listeners, popups and button handlers to
 * the type registry in one call. The types are passed as template arguments, so adding one takes
 * its header above and its name in a list below.
 */
#include "Framework/FrameworkTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "Framework/Common/OrbinFrameworkSafeArea.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"
#include "Framework/Gateway/ApplicationListeners.h"
#include "Framework/Gateway/OrbinFrameworkInstaller.h"
#include "Framework/Halvex/Privacy/Common/CustomLinkHandler.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Optimization/OptimizationConfigs.h"
#include "Framework/Popups/Account/AccountPopups.h"
#include "Framework/Popups/Account/ProviderButtonHandlers.h"
#include "Framework/Popups/OrbinPopupHandler.h"
#include "Framework/Save/SaveService.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Framework::DebugAdapterInstaller, Framework::Save::SaveInstaller, Framework::ConfigInstaller>();
    // The configuration classes are listed, but not the record behind the standard setup,
    // OrbinStandardSetupConfigData.
    types.Add<Framework::OrbinFrameworkConfigs, Framework::OrbinStandardSetupConfigs, Framework::OptimizationConfigs>();
    types.Add<Framework::OrbinFrameworkSettings, Framework::ShaderVariantData>();
    // The two listeners are scene components, registered here beside the framework's installer.
    types.Add<Framework::OrbinFrameworkInstaller, Framework::ApplicationPauseListener,
              Framework::ApplicationFocusListener>();
    types.Add<Framework::CustomLinkHandler, Framework::OrbinFrameworkSafeArea>();
    // ForceUpdatePopup is listed next to its base ConfirmationPopup, so each has an entry of its
    // own.
    types.Add<Framework::OrbinPopupHandler, Framework::ConfirmationPopup, Framework::InfoPopup,
              Framework::MultiButtonPopup, Framework::ForceUpdatePopup>();
    // The account popups come with the handlers of their link and login buttons, which are types
    // of their own and need their own entries.
    types.Add<Framework::ConflictPopup, Framework::AuthenticationPopup, Framework::LogoutPopup, Framework::LinkingPopup,
              Framework::LoginPopup, Framework::AuthenticationStatusPopup, Framework::ConnectionLostPopup,
              Framework::LinkButtonHandler, Framework::LoginButtonHandler>();
}

} // namespace Quorvane
