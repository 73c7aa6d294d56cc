// The framework's own page of the debug panel: test actions of the ads, the backend account, saved data, the
// device's status and a restart. Every action goes through the gateway's services; one whose service this build
// lacks logs that and does nothing.
#pragma once

#include "Engine/Tasks/TaskScope.h"
#include "Platform/DebugPanel/DebugOption.h"

#include <string>

namespace Quorvane::Framework {

class IAdProvider;
class IOrbinFrameworkGateway;

class OrbinFrameworkDebugOptions final {
public:
    static constexpr std::string_view Tag = "OrbinFrameworkDebugOptions";

    explicit OrbinFrameworkDebugOptions(IOrbinFrameworkGateway& gateway);

    /// What the panel shows, in the groups "Ads", "Halvex" and "Framework"; the values stand ungrouped.
    const std::shared_ptr<Platform::DebugOptionContainer>& OptionContainer() const { return _options; }

    bool IsRewardedSkipped() const;
    void SetIsRewardedSkipped(bool skipped);
    bool IsInterstitialSkipped() const;
    void SetIsInterstitialSkipped(bool skipped);
    /// The cross-promotion placement that ShowPortfolio shows.
    const std::string& PortfolioName() const { return _portfolioName; }
    void SetPortfolioName(std::string name) { _portfolioName = std::move(name); }

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowAppOpen();
    void ShowRewarded();
    void ShowPortfolio();
    void ShowMediationDebugger();
    void ShowCreativeDebugger();

    /// Copies the account id to the clipboard.
    void GetHalvexAccountId();
    void ClearSaveAllData();
    /// Keeps what ties the device to its backend account.
    void ClearSaveGameData();
    void PrintDeviceStatus();
    void Restart();

private:
    void AddOptions();
    IAdProvider& Ads() const;
    void DebugLog(std::string_view message);

    IOrbinFrameworkGateway& _gateway;
    std::string _portfolioName = "PortfolioPromo.Default";
    std::shared_ptr<Platform::DebugOptionContainer> _options = std::make_shared<Platform::DebugOptionContainer>();
    /// The ads that the options show. Their results are of no further use.
    TaskScope _shows;
};

} // namespace Quorvane::Framework
