#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"

namespace Quorvane {

class IOrbinFlowService;
class Image;
class Text;

namespace CurrencySystem {

/// The counter of a currency on the screen.
class CurrencyPanelHandler : public Component {
public:
    /// The whole amount is saved as the icons set off, and the counter climbs by a share as each arrives.
    void AddCurrencyWithFlow(double amount, bool animated, Vector3 startPos, int particleCount,
                             const std::string& placement);
    /// Flies in the gold that was saved unshown, and saves nothing more.
    void ShowSavedWithFlow(bool animated, Vector3 startPos, int particleCount);
    void Debug(double amount) { _currencyData->AddCurrencyWithFlow(amount, 10); }
    void AddDebugSave(float amount) { _currencyData->AddCurrencySave(amount, "debug"); }

    /// Shows the value now.
    void OnCurrencyUpdate(double value);
    virtual void OnVisibleCurrencyUpdate(double value, bool isInstant);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CurrencyUpdateRoutine(double value);
    void Fly(double amount, bool animated, Vector3 startPos, int particleCount, std::function<void()> onStart);

    Handle<Text> _currencyText;
    Handle<Image> _currencyIcon;
    CurrencyID _currencyID = CurrencyID::GoldID;
    Handle<CurrencyData> _currencyData;
    Handle<IOrbinFlowService> _flowService;
    double _currencyVisual = 0;
    Tween _countUp;
};

} // namespace CurrencySystem

} // namespace Quorvane
