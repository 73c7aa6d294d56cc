/*
 * Builds the panel's options once, in the constructor, and binds each to a member function, so
 * that a press in the panel and a direct call take the same path. The ad options end in Ads(),
 * which asks the gateway for the provider; the account and device options reach their services the
 * same way, while the two clearing options work on the saved preferences directly. Ads that take
 * time are handed to _shows, and the outcome of the account, clearing and status actions goes to
 * the log through DebugLog.
 */
#include "Framework/Debug/OrbinFrameworkDebugOptions.h"

#include "Engine/Core/Names.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Common/CommonExtensions.h"
#include "Framework/Common/PlayerPrefsUtils.h"
#include "Framework/Gateway/Providers.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

/// The values belong to no group of their own: the panel shows them with its other ungrouped options.
constexpr const char* Ungrouped = "Default";

} // namespace

// The gateway is kept by reference and must outlive this object. The container already exists
// here, since its member initializer runs before this body.
OrbinFrameworkDebugOptions::OrbinFrameworkDebugOptions(IOrbinFrameworkGateway& gateway) : _gateway(gateway) {
    AddOptions();
}

void OrbinFrameworkDebugOptions::AddOptions() {
    using Platform::ActionOption;
    using Platform::ValueOption;
    // The callbacks below capture a plain this, while the container is shared. Whoever holds the
    // container longer than this object must not run its options.
    Platform::DebugOptionContainer& options = *_options;
    // Turns a pointer to a member function into a callback without arguments. The inner lambda
    // copies this and member, so it stays usable after AddOptions returns and the outer lambda is
    // gone.
    const auto action = [this](void (OrbinFrameworkDebugOptions::*member)()) {
        return [this, member] { (this->*member)(); };
    };
    // A value option takes a getter and a setter. Both go to the ad provider at each use, so the
    // panel works on the provider's own flag and not on a copy.
    options.AddOption(ValueOption<bool>(
        "IsRewardedSkipped", [this] { return IsRewardedSkipped(); },
        [this](bool skipped) { SetIsRewardedSkipped(skipped); }, Ungrouped));
    options.AddOption(ValueOption<bool>(
        "IsInterstitialSkipped", [this] { return IsInterstitialSkipped(); },
        [this](bool skipped) { SetIsInterstitialSkipped(skipped); }, Ungrouped));
    options.AddOption(ActionOption("ShowBanner", action(&OrbinFrameworkDebugOptions::ShowBanner), "Ads"));
    options.AddOption(ActionOption("HideBanner", action(&OrbinFrameworkDebugOptions::HideBanner), "Ads"));
    options.AddOption(ActionOption("ShowInterstitial", action(&OrbinFrameworkDebugOptions::ShowInterstitial), "Ads"));
    options.AddOption(ActionOption("ShowAppOpen", action(&OrbinFrameworkDebugOptions::ShowAppOpen), "Ads"));
    options.AddOption(ActionOption("ShowRewarded", action(&OrbinFrameworkDebugOptions::ShowRewarded), "Ads"));
    // Unlike the two flags above, this text lives in this object. It is what the next
    // ShowPortfolio passes on.
    options.AddOption(ValueOption<std::string>(
        "PortfolioName", [this] { return PortfolioName(); },
        [this](std::string name) { SetPortfolioName(std::move(name)); }, Ungrouped));
    options.AddOption(ActionOption("ShowPortfolio", action(&OrbinFrameworkDebugOptions::ShowPortfolio), "Ads"));
    options.AddOption(
        ActionOption("ShowMediationDebugger", action(&OrbinFrameworkDebugOptions::ShowMediationDebugger), "Ads"));
    options.AddOption(
        ActionOption("ShowCreativeDebugger", action(&OrbinFrameworkDebugOptions::ShowCreativeDebugger), "Ads"));
    options.AddOption(
        ActionOption("GetHalvexAccountId", action(&OrbinFrameworkDebugOptions::GetHalvexAccountId), "Halvex"));
    options.AddOption(
        ActionOption("ClearSaveAllData", action(&OrbinFrameworkDebugOptions::ClearSaveAllData), "Halvex"));
    options.AddOption(
        ActionOption("ClearSaveGameData", action(&OrbinFrameworkDebugOptions::ClearSaveGameData), "Halvex"));
    options.AddOption(
        ActionOption("PrintDeviceStatus", action(&OrbinFrameworkDebugOptions::PrintDeviceStatus), "Framework"));
    options.AddOption(ActionOption("Restart", action(&OrbinFrameworkDebugOptions::Restart), "Framework"));
}

bool OrbinFrameworkDebugOptions::IsRewardedSkipped() const {
    return Ads().IsRewardedSkipped;
}

void OrbinFrameworkDebugOptions::SetIsRewardedSkipped(bool skipped) {
    Ads().IsRewardedSkipped = skipped;
}

bool OrbinFrameworkDebugOptions::IsInterstitialSkipped() const {
    return Ads().IsInterstitialSkipped;
}

void OrbinFrameworkDebugOptions::SetIsInterstitialSkipped(bool skipped) {
    Ads().IsInterstitialSkipped = skipped;
}

void OrbinFrameworkDebugOptions::ShowBanner() {
    Ads().ShowBanner();
}

void OrbinFrameworkDebugOptions::HideBanner() {
    Ads().HideBanner();
}

void OrbinFrameworkDebugOptions::ShowInterstitial() {
    // An option's action returns nothing and cannot wait, so the task of the ad is given to _shows
    // to run there.
    _shows.Start(Ads().ForceToShowInterstitial());
}

void OrbinFrameworkDebugOptions::ShowAppOpen() {
    _shows.Start(Ads().ForceToShowAppOpen());
}

void OrbinFrameworkDebugOptions::ShowRewarded() {
    // The test ad is asked for with an empty first argument and a default second one, so it is
    // tied to no caller of the game.
    _shows.Start(Ads().ShowRewarded("", {}));
}

void OrbinFrameworkDebugOptions::ShowPortfolio() {
    // Uses the name as it stands at the press: "PortfolioPromo.Default" until SetPortfolioName has
    // replaced it.
    Ads().ShowPortfolio(_portfolioName, {}, {}, {});
}

void OrbinFrameworkDebugOptions::ShowMediationDebugger() {
    Ads().ShowMediationDebugger();
}

void OrbinFrameworkDebugOptions::ShowCreativeDebugger() {
    Ads().ShowCreativeDebugger();
}

void OrbinFrameworkDebugOptions::GetHalvexAccountId() {
    // Copied into a string once, so that the clipboard and the log get the same id.
    const std::string accountId = _gateway.Services().session->GetHalvexAccountId();
    Common::Extensions::CopyToClipboard(accountId);
    DebugLog("Halvex account id copied to clipboard successfully!\nHalvex Account Id: " + accountId);
}

void OrbinFrameworkDebugOptions::ClearSaveAllData() {
    Preferences& preferences = Preferences::Current();
    preferences.DeleteAll();
    // Saving follows the deletion, so that the emptied preferences are what is written. This also
    // removes the entries that ClearSaveGameData would keep.
    preferences.Save();
    DebugLog("Save data cleared successfully!");
}

void OrbinFrameworkDebugOptions::ClearSaveGameData() {
    PlayerPrefsUtils::ClearPlayerPrefsExceptProtected();
    DebugLog("Game data cleared successfully!");
}

void OrbinFrameworkDebugOptions::PrintDeviceStatus() {
    // One status is taken and all four lines are read from it, so they describe the same moment.
    const DeviceStatus status = _gateway.Services().optimization->GetDeviceStatus();
    DebugLog(fmt::format("Battery Level: {}\nBattery Status: {}\nPower Mode: {}\nThermal State: {}\n",
                         status.batteryLevel, EnumName(status.batteryStatus), EnumName(status.powerMode),
                         EnumName(status.thermalState)));
}

void OrbinFrameworkDebugOptions::Restart() {
    _gateway.Restart();
}

// Looked up at each call and not stored. The pointer is dereferenced untested, relying on the
// gateway's rule that no service is null.
IAdProvider& OrbinFrameworkDebugOptions::Ads() const {
    return *_gateway.Services().ad;
}

void OrbinFrameworkDebugOptions::DebugLog(std::string_view message) {
    OrbinLog::Log(Tag, message);
}

} // namespace Quorvane::Framework
