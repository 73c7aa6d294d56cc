/*
 * Connects the panel system to the rest of the program. The installer binds its services and
 * settings for injection, and the registration function adds its concrete components, the
 * installer among them, to the type registry. Bases such as PanelAnimationFade are left out, since
 * they cannot be created on their own.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/CustomToggleButtonBehaviour.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/PrivacyButtons.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/PurchaseButtons.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ToggleButtons.h"
#include "Systems/FeedbackVisual/PanelSystem/CanvasHandler.h"
#include "Systems/FeedbackVisual/PanelSystem/PanelAnimations.h"
#include "Systems/FeedbackVisual/PanelSystem/PanelService.h"
#include "Systems/FeedbackVisual/PanelSystem/Panels/StockPanels.h"
#include "Systems/FeedbackVisual/PanelSystem/SettingsMenu/SettingsButton.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace PanelSystem;

class PanelServiceInstaller final : public SettingsInstaller<PanelServiceSettings> {
public:
    void InstallBindings(Container& container) override {
        // Both classes take the settings in their constructors, so both are named; another class
        // that wants them injected has to be added here.
        container.BindInstance(_settings).OnlyFor<PanelService, CanvasHandler>();
        // Bound by its interface too, which is what PanelService's constructor asks for.
        container.Bind<CanvasHandler, ICanvasHandler>();
        container.Bind<PanelService, IPanelService>();
    }
};

void RegisterPanelTypes(TypeRegistry& types) {
    types.Add<PanelServiceInstaller, PanelTester>();
    types.Add<PanelAnimationFadeIn, PanelAnimationFadeOut, PanelAnimationScaleUp, PanelAnimationScaleDown>();
    types.Add<HomePanel, LoadingPanel, NoInternetPopup, PauseMenu, SettingsPopup, TextFeedback, TransitionPopup>();
    types.Add<ClosePanelButton, HomeButton, GameEndRetryButton, NextLevelButton, InGameRestartButton,
              LevelStartButton>();
    // DefaultToggleButton is listed in place of BaseToggleButton, whose constructor is protected.
    types.Add<DefaultToggleButton, ToggleSoundButton, ToggleHapticButton, ToggleSettingsButton,
              CustomToggleButtonBehaviour>();
    types.Add<SettingsButton, SoundToggleButton, HapticToggleButton, SettingsPopupButton, AuthenticationButton>();
    types.Add<PrivacyPageButton, EraseDataButton, ConsentOptionsButton>();
    types.Add<RemoveAdsButton, RestorePurchasesButton>();
}

} // namespace Quorvane
