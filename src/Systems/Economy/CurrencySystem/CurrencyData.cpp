/*
 * Keeps a saved and a visual balance for each currency and reports changes of the saved one. Saves
 * pass through SetCurrencySave and visual changes through SetCurrencyVisual, which raises the
 * event that counters listen to. The two are moved separately, so a caller can save now and let
 * the display catch up later. The storage itself is left to a subclass, here one that uses the
 * user preferences.
 */
#include "Systems/Economy/CurrencySystem/CurrencyData.h"

#include "ApplicationContext/Contracts/IAnalyticService.h"
#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/FormatText.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "Systems/Economy/CurrencySystem/CurrencyPanelHandler.h"

namespace Quorvane::CurrencySystem {

namespace {

// Written so that NaN also gives 0, since it fails the comparison.
double NotNegative(double value) {
    return value > 0 ? value : 0;
}

} // namespace

double CurrencyData::VisualCurrency() {
    TryInitVisualCurrency();
    return *_visualCurrency;
}

void CurrencyData::SetVisualCurrency(double value) {
    _visualCurrency = NotNegative(value);
}

void CurrencyData::TryInitVisualCurrency() {
    if (!_visualCurrency)
        SetVisualCurrency(Currency());
}

// With a counter enabled, that counter does both the saving and the showing, so nothing may be
// added here as well. Otherwise both balances are raised at once.
void CurrencyData::AddCurrencyWithFlow(double amount, int particleCount, Vector3 startPos,
                                       const std::string& placement) {
    if (!currencyPanelHandlers.empty())
        return currencyPanelHandlers.front()->AddCurrencyWithFlow(amount, false, startPos, particleCount, placement);
    AddCurrencySave(amount, placement);
    AddCurrencyVisual(amount, true);
}

// With 100 saved, no visual balance yet and an amount of 20, the visual one starts at 100 and goes
// to 120, then the saved one follows to 120.
void CurrencyData::AddCurrencySaveWithUpdateDisplay(double amount, const std::string& placement) {
    AddCurrencyVisual(amount);
    AddCurrencySave(amount, placement);
}

// From 100 in both balances, adding 30 gives 130 saved, 100 visual and 30 unshown. The 30 waits
// for TakeUnshownCurrency.
void CurrencyData::AddCurrencySaveUnshown(double amount, const std::string& placement) {
    AddCurrencySave(amount, placement);
    _unshownCurrency += amount;
}

// The order matters. The report needs the old balance: going from 100 to 70 sends -30. The visual
// balance must also be fixed before the write, or a first use would start it at the new amount and
// the change could not be shown as a step.
double CurrencyData::SetCurrencySave(double amount, const std::string& placement) {
    SendTrackingEvent(amount - Currency(), placement);
    TryInitVisualCurrency();
    SetCurrency(amount);
    return Currency();
}

double CurrencyData::AddCurrencySave(double amount, const std::string& placement) {
    return SetCurrencySave(Currency() + amount, placement);
}

// Listeners get "instant", the opposite of isAnimated, and the value read back after clamping at
// 0.
double CurrencyData::SetCurrencyVisual(double amount, bool isAnimated) {
    SetVisualCurrency(amount);
    _onVisibleCurrencyUpdate.Raise(VisualCurrency(), !isAnimated);
    return Currency();
}

double CurrencyData::AddCurrencyVisual(double amount, bool isAnimated) {
    return SetCurrencyVisual(VisualCurrency() + amount, isAnimated);
}

void CurrencyData::SendTrackingEvent(double amount, const std::string& placement) const {
    if (_analyticService) {
        _analyticService->SendCurrencyChangeEvent({{"category", placement},
                                                   {"change_type", amount > 0 ? "Gain" : "Spend"},
                                                   {"currency_type", EnumName(currencyID)},
                                                   {"delta_currency", amount}});
    }
}

// Abbreviation wins over digit grouping when both are set. With grouping alone and the pattern
// "x{0}", 1500 becomes "x1,500" in a culture that groups with commas.
std::string CurrencyData::TextOf(double value) const {
    const std::string number = willAbbreviate ? DoubleExtensions::AbbrivateNum(value)
                               : willFormat   ? FormatNumber(value, "N0", Culture::Current())
                                              : DoubleExtensions::ToIntString(value);
    return Strings::IsBlank(specialFormat) ? number : FormatText(Culture::Current(), specialFormat, number);
}

void CurrencyData::Describe(Fields& fields) {
    fields.Add("currencyID", currencyID).Add("defaultValue", defaultValue).Add("icon", icon);
    fields.Add("willAbbreviate", willAbbreviate).Add("willFormat", willFormat).Add("specialFormat", specialFormat);
}

// Analytics are optional, which is why SendTrackingEvent checks for the service first.
void CurrencyData::Inject(Injector& injector) {
    injector.FillIfBound(_analyticService);
}

// Clamped on reading as well as on writing, so a negative stored or default value still reads as
// 0.
double LocalFileCurrencyData::Currency() const {
    return NotNegative(_saveService->Get<double>(Key(), defaultValue));
}

void LocalFileCurrencyData::SetCurrency(double value) {
    _saveService->Set(Key(), NotNegative(value));
}

// The base call is needed, or this currency would send no reports.
void LocalFileCurrencyData::Inject(Injector& injector) {
    CurrencyData::Inject(injector);
    injector.Fill(_saveService);
}

void CurrencyServiceSettings::Describe(Fields& fields) {
    fields.Add("currencyDataList", currencyDataList);
}

} // namespace Quorvane::CurrencySystem
