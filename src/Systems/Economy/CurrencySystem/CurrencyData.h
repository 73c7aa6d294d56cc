// A currency. The saved balance is the truth. The visual balance is what counters show, and lags behind while icons
// are in flight. Neither goes below 0. A placement says where a change comes from, for its report.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"
#include "OrbinExtensions/NumberExtensions.h"

#include <utility>

namespace Quorvane {

class IAnalyticService;
class Sprite;

namespace SaveSystem {
class IUserPrefs;
}

namespace CurrencySystem {

namespace DoubleExtensions = Extensions::DoubleExtensions;
namespace ExtensionHelpers = Extensions::ExtensionHelpers;
namespace FloatExtensions = Extensions::FloatExtensions;

class CurrencyPanelHandler;

/// Each currency is bound with its name as the id.
enum class CurrencyID { GoldID = 0 };

class CurrencyData : public Asset {
public:
    CurrencyID currencyID = CurrencyID::GoldID;
    int defaultValue = 0;
    AssetRef<Sprite> icon;
    bool willAbbreviate = false;
    /// Groups the digits.
    bool willFormat = false;
    /// A pattern such as "x{0}" around the number.
    std::string specialFormat;
    /// The enabled counters, oldest first.
    std::vector<Handle<CurrencyPanelHandler>> currencyPanelHandlers;
    int flowsInFlight = 0;

    virtual double Currency() const = 0;
    virtual void SetCurrency(double value) = 0;

    double VisualCurrency();
    void SetVisualCurrency(double value);
    /// The visual balance begins as the saved one, when it is first needed.
    void TryInitVisualCurrency();
    /// With the new value, and whether to show it at once.
    const Event<double, bool>& OnVisibleCurrencyUpdate() const { return _onVisibleCurrencyUpdate; }

    /// The icons fly to the first counter. Without one the amount is simply added.
    void AddCurrencyWithFlow(double amount, int particleCount, Vector3 startPos = Vector3(0),
                             const std::string& placement = "None");
    void AddCurrencySaveWithUpdateDisplay(double amount, const std::string& placement = "");
    /// Saves the amount now, and keeps the counters where they are until a flight shows it.
    void AddCurrencySaveUnshown(double amount, const std::string& placement);
    /// What was saved unshown and has not set off to a counter yet. Taking it leaves none.
    double TakeUnshownCurrency() { return std::exchange(_unshownCurrency, 0); }
    /// While icons are in flight, or saved gold waits for them, the visual balance is the one to show.
    bool IsVisualBehind() const { return flowsInFlight > 0 || _unshownCurrency > 0; }

    // These four return the saved balance.
    double SetCurrencySave(double amount, const std::string& placement = "");
    double AddCurrencySave(double amount, const std::string& placement);
    double SetCurrencyVisual(double amount, bool isAnimated = false);
    double AddCurrencyVisual(double amount, bool isAnimated = false);

    void SendTrackingEvent(double amount, const std::string& placement = "null") const;
    /// As a counter shows it.
    std::string TextOf(double value) const;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    std::optional<double> _visualCurrency;
    double _unshownCurrency = 0;
    Event<double, bool> _onVisibleCurrencyUpdate;
    Handle<IAnalyticService> _analyticService;
};

class LocalFileCurrencyData final : public CurrencyData {
public:
    double Currency() const override;
    void SetCurrency(double value) override;

    void Inject(Injector& injector) override;

private:
    std::string Key() const { return "currency_key_" + EnumName(currencyID); }

    Handle<SaveSystem::IUserPrefs> _saveService;
};

class CurrencyServiceSettings final : public Asset {
public:
    std::vector<AssetRef<CurrencyData>> currencyDataList;

    void Describe(Fields& fields) override;
};

} // namespace CurrencySystem

} // namespace Quorvane
