// The settings' ways to the player's purchases. The purchase service tells of no change to its readiness or to a
// purchase under way, so each button looks at it every frame, and is usable only while a tap can do something.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScope.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ActionButtons.h"

namespace Quorvane {
class Text;
}

namespace Quorvane::Framework {
class IIAPProvider;
class IOrbinFrameworkGateway;
struct PurchaseData;
} // namespace Quorvane::Framework

namespace Quorvane::Platform {
class INativeDialogs;
}

namespace Quorvane::PanelSystem {

class PurchaseButton : public ActionButton, public ITickable {
public:
    void Inject(Injector& injector) override;
    void Tick() override;

protected:
    /// Null when this build or start-up has none.
    Framework::IIAPProvider& Purchases() const;
    /// The same, and also null while the service is not ready or is busy with a purchase.
    Framework::IIAPProvider* IdlePurchases() const;
    Platform::INativeDialogs& Dialogs() const { return *_dialogs; }
    /// Whether a tap would do something now, the service being idle.
    virtual bool IsOffered(Framework::IIAPProvider&) const { return true; }

    TaskScope acting;

private:
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
    Handle<Platform::INativeDialogs> _dialogs;
};

/// Buys the product that removes the ads. Its label shows the store's price, and says so once the ads are gone.
class RemoveAdsButton final : public PurchaseButton {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    void OnEnable() override;
    void OnClick() override;
    bool IsOffered(Framework::IIAPProvider& purchases) const override;
    void OnPurchaseFailure(const Framework::PurchaseData& purchase);
    Task<> TellFailure();

    std::string _productId = "remove_ads";
    Handle<Text> _label;
    Handle<Text> _price;
};

/// Asks the store and the backend for what the player bought before, and tells how that went.
class RestorePurchasesButton final : public PurchaseButton {
private:
    void OnClick() override;
    Task<> Restore();
};

} // namespace Quorvane::PanelSystem
