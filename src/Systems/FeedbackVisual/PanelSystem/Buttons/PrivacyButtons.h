// The settings' ways to what the backend keeps of the player. Each hides while it has nothing to do, by its object's
// canvas, which it therefore needs.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScope.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ActionButtons.h"

namespace Quorvane::Framework {
class IOrbinFrameworkGateway;
class IPrivacyProvider;
} // namespace Quorvane::Framework

namespace Quorvane::Platform {
class INativeDialogs;
}

namespace Quorvane::PanelSystem {

class PrivacyButton : public ActionButton {
public:
    void Inject(Injector& injector) override;

protected:
    /// Null when this build or start-up has none.
    Framework::IPrivacyProvider& Privacy() const;
    void OnEnable() override;
    /// Whether the button has something to do now.
    virtual bool IsOffered(Framework::IPrivacyProvider& privacy) const;

    TaskScope acting;

private:
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
};

/// Opens the backend's page of what it keeps of the player.
class PrivacyPageButton final : public PrivacyButton {
private:
    void OnClick() override;
};

/// Asks the player to be sure, then has the backend schedule the erasure, whose alert follows.
class EraseDataButton final : public PrivacyButton {
public:
    void Inject(Injector& injector) override;

private:
    void OnClick() override;
    Task<> Erase();

    Handle<Platform::INativeDialogs> _dialogs;
};

/// Lets the player change the choice made in the consent platform's dialog, where there was one.
class ConsentOptionsButton final : public PrivacyButton {
private:
    bool IsOffered(Framework::IPrivacyProvider& privacy) const override;
    void OnClick() override;
};

} // namespace Quorvane::PanelSystem
