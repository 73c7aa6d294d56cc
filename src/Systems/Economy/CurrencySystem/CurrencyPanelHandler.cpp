/*
 * Shows one currency's balance and sends icons flying to it. While enabled, a counter is listed on
 * its currency and listens for visual changes, which it shows at once or counts up to. A flight
 * writes to the currency as pieces land, and the event brings the new value back to the counters.
 * The save at the start of a flight and the shares at its end are therefore separate steps.
 */
#include "Systems/Economy/CurrencySystem/CurrencyPanelHandler.h"

#include "ApplicationContext/Contracts/IOrbinFlowService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Quorvane::CurrencySystem {

void CurrencyPanelHandler::AddCurrencyWithFlow(double amount, bool animated, Vector3 startPos, int particleCount,
                                               const std::string& placement) {
    Fly(amount, animated, startPos, particleCount,
        [currency = _currencyData, amount, placement] { currency->AddCurrencySave(amount, placement); });
}

// The unshown amount is taken just before Fly counts the flight, so the visual balance still reads
// as behind. The start callback is empty because the amount is already saved.
void CurrencyPanelHandler::ShowSavedWithFlow(bool animated, Vector3 startPos, int particleCount) {
    Fly(_currencyData->TakeUnshownCurrency(), animated, startPos, particleCount, {});
}

// Each piece adds an equal share: 50 over 10 pieces is 5 apiece. A count of 0 or less becomes one
// piece carrying everything, which also avoids dividing by zero.
void CurrencyPanelHandler::Fly(double amount, bool animated, Vector3 startPos, int particleCount,
                               std::function<void()> onStart) {
    // The callbacks hold the currency and not this counter, which may be gone before the icons arrive.
    const int pieces = std::max(particleCount, 1);
    // Raised before the flow is generated, and so before its start callback can save. A counter
    // enabled from then on shows the visual balance. The completion callback lowers it again.
    ++_currencyData->flowsInFlight;
    _flowService->GenerateFlow({
        .icon = _currencyData->icon,
        .target = &Owner(),
        .particleCount = pieces,
        .lifeTime = {1, 2},
        .size = _currencyIcon->GetRectTransform().Size(),
        .startPos = startPos,
        .onPieceReached = [currency = _currencyData, share = amount / pieces,
                           animated] { currency->AddCurrencyVisual(share, animated); },
        .onFlowCompleted = [currency = _currencyData] { --currency->flowsInFlight; },
        .onStart = std::move(onStart),
    });
}

// The value is remembered even without a text, since the next count starts from it.
void CurrencyPanelHandler::OnCurrencyUpdate(double value) {
    _currencyVisual = value;
    if (_currencyText)
        _currencyText->SetText(_currencyData->TextOf(value));
}

// A running count is stopped first, or it would go on writing its old target over the new value.
// An inactive counter jumps straight to the value.
void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double value, bool isInstant) {
    _countUp.Kill();
    if (isInstant || !Owner().IsActiveInHierarchy())
        OnCurrencyUpdate(value);
    else
        CurrencyUpdateRoutine(value);
}

void CurrencyPanelHandler::Describe(Fields& fields) {
    fields.Add("currencyText", _currencyText).Add("currencyIcon", _currencyIcon).Add("currencyID", _currencyID);
}

// The ID is the enum's name, the same one the installer binds the currency with.
void CurrencyPanelHandler::Inject(Injector& injector) {
    injector.FillWithId(_currencyData, EnumName(_currencyID));
    injector.Fill(_flowService);
}

// Appending keeps the oldest counter first, which is the one that flights go to. The currency's
// icon is used only if the image has no sprite of its own.
void CurrencyPanelHandler::OnEnable() {
    if (!_currencyData)
        return;
    _currencyData->currencyPanelHandlers.emplace_back(this);
    // A counter that began at the saved balance would fall back as the next icon lands.
    OnCurrencyUpdate(_currencyData->IsVisualBehind() ? _currencyData->VisualCurrency() : _currencyData->Currency());
    KeepWhileEnabled(_currencyData->OnVisibleCurrencyUpdate().Subscribe(
        [this](double value, bool isInstant) { OnVisibleCurrencyUpdate(value, isInstant); }));
    if (_currencyData->icon && _currencyIcon && !_currencyIcon->GetSprite()) {
        _currencyIcon->SetSprite(_currencyData->icon);
        _currencyIcon->SetNativeSize();
    }
}

// Leaving the list makes the next oldest counter the target of new flights.
void CurrencyPanelHandler::OnDisable() {
    _countUp.Kill();
    if (_currencyData)
        std::erase(_currencyData->currencyPanelHandlers, this);
}

// The start value is captured once because OnCurrencyUpdate overwrites _currencyVisual at each
// step. From 100 to 200, a time of 0.25 shows 125.
void CurrencyPanelHandler::CurrencyUpdateRoutine(double value) {
    const auto count = [this, from = _currencyVisual, value](float time) {
        OnCurrencyUpdate(FloatExtensions::Lerp(time, from, value));
    };
    _countUp = Tweens::Value(0, 1, 1, count).SetEase(Ease::Linear).SetLink(*this);
}

} // namespace Quorvane::CurrencySystem
