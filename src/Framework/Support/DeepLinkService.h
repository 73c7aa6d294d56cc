// Hears the links that the game is opened with or handed while it runs: keeps the last one that parses, tells the
// game's callback and analytics of each. It is the start-up step "deeplink_init".
#pragma once

#include "Engine/Core/Subscription.h"
#include "Framework/Providers/IDeepLinkProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane {
class Application;
class Container;
} // namespace Quorvane

namespace Quorvane::Framework {

class IDebugAdapter;
class IOrbinAnalyticsProvider;

class DeepLinkService final : public IDeepLinkInitializer, public IOrbinFrameworkDisposable, public IDeepLinkProvider {
public:
    static constexpr std::string_view Tag = "DeepLink";
    static constexpr std::string_view NoLink = "[none]";

    DeepLinkService(IDebugAdapter& debugAdapter, IOrbinAnalyticsProvider& analytics, Application& application);

    bool IsReady() const override { return _isReady; }
    const std::string& ActiveDeepLinkURL() const override { return _activeDeepLinkUrl; }
    const std::optional<DeepLinkData>& ActiveDeepLinkData() const override { return _activeDeepLinkData; }

    /// Listens for links, and takes the launch link unless it has had it already.
    Task<> LoadInitAsync() override;
    /// Stops listening, so that after a restart only one subscription hears a link.
    void Dispose() override;

    /// The parameters of the link's query, or nothing when it is no absolute URL.
    std::optional<DeepLinkData> Parse(const std::string& url);

private:
    void OnActivated(const std::string& url);

    IDebugAdapter& _debugAdapter;
    IOrbinAnalyticsProvider& _analytics;
    Application& _application;
    Subscription _activation;
    std::optional<std::string> _lastReceived;
    std::string _activeDeepLinkUrl;
    std::optional<DeepLinkData> _activeDeepLinkData;
    bool _isReady = false;
};

class DeepLinkInstaller {
public:
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
