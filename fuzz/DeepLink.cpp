// Deep links, as the deep-link service hears them while the game runs: a link that parses is kept and reported once,
// and its address is in normal form, which parses to itself.
#include "Engine/Application/Application.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Support/DeepLinkService.h"
#include "Support/Fuzzing.h"

#include <algorithm>

using namespace Quorvane;
using namespace Quorvane::Framework;

namespace {

// Drops whatever the service logs through it, so that a run over many inputs prints nothing from
// here.
class QuietDebugAdapter final : public IDebugAdapter {
public:
    void Log(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogError(std::string_view, std::string_view) override {}
};

/// Counts the reports of links, and writes their parameters as analytics hands them on; takes nothing else.
class CountingAnalytics final : public IOrbinAnalyticsProvider {
public:
    // The parameters are converted only so that a failure in the conversion shows up; the result
    // is not kept. An event of another name is converted too, but leaves the count as it is.
    void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) override {
        WithJsonTexts(parameters);
        reports += eventName == "deep_link_activate" ? 1 : 0;
    }

    // Public, because the target sets it back to zero after the service has started and then
    // compares it with the number of links heard.
    int reports = 0;

private:
    void Dispose() override {}
    bool IsReady() const override { return true; }
    std::string FirstOpenTime() const override { return "0"; }
    void SetConsent(bool) override {}
    void OnApplicationPaused(bool) override {}
    // This overload does not count. A link reported without parameters would leave reports at 0
    // while heard is 1, and the run would stop.
    void TrackEvent(const std::string&) override {}
    void TrackProgression(const std::string&, const ProgressionEvent&) override {}
    void TrackLogProgress(const std::string&, int) override {}
    void TrackCrash(const std::exception&) override {}
    void LogPostInstallEvent(const std::string&) override {}
    void SetUserProperty(const std::string&, const AnalyticsValue&, bool) override {}
    void SetUserProperties(const AnalyticsParameters&, bool) override {}
    void SetCurrentScene(const std::string&) override {}
    void OnGameStarted(GameEvent&) override {}
    void OnGamePlayed(GameEvent&) override {}
    void SetLevelId(int, const std::string&) override {}
    void OnBannerShow(const ImpressionData&) override {}
    void OnBannerClick(const ImpressionData&) override {}
    void OnBannerRefresh() override {}
    void OnInterstitialShown(const std::string&) override {}
    void OnInterstitialShown(const ImpressionData&) override {}
    void OnInterstitialClicked(const ImpressionData&) override {}
    void OnRewardedShown(const std::string&, const AnalyticsParameters&) override {}
    void OnRewardedShown(const ImpressionData&) override {}
    void OnRewardedClicked(const ImpressionData&) override {}
    void OnRewardedComplete(const std::string&) override {}
    void OnAppOpenShown(const ImpressionData&) override {}
    void OnAppOpenClicked(const ImpressionData&) override {}
    void OnPortfolioShown(const std::string&) override {}
    void OnMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&, const AnalyticsParameters&) override {}
    void OnSecondaryMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                               const std::string&, const AnalyticsParameters&) override {}
    void OnHalvexImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const AnalyticsParameters&) override {}
};

} // namespace

// Builds the shared engine before the first input, so that the cost of starting it does not fall
// on an input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::Engine();
    return 0;
}

// The service, its adapters and the counters are new in each run, but the Application belongs to
// the shared engine and carries its state from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link(Fuzzing::TextOf(data, size));
    Application& application = Fuzzing::Engine().Get<Application>();
    // Both adapters are declared before the service that is given them, so they are destroyed
    // after it.
    QuietDebugAdapter debug;
    CountingAnalytics analytics;
    DeepLinkService service(debug, analytics, application);
    int heard = 0;
    service.DeepLinkAction = [&](const DeepLinkData&) { ++heard; };
    // Nothing here steps the engine, so a start that had to wait for a frame would never finish.
    // The check makes sure that the service is ready before the link is sent.
    Fuzzing::Require(service.LoadInitAsync().IsDone(), "the service starts at once");
    // It has taken the link of the run before as its launch link.
    heard = analytics.reports = 0;
    application.ActivateDeepLink(link);
    // Comes before the counts are compared, so that an error raised while the link was handled is
    // reported as such and not as a wrong count.
    Fuzzing::RequireNothingUnhandled();

    // Parses the link apart from the service, to learn what the service should have done. Both
    // counts must be 1 if there is a Url and 0 if there is none; a link heard twice, or heard but
    // not reported, fails.
    const std::optional<Url> url = Url::Parse(link);
    Fuzzing::Require(heard == analytics.reports && heard == (url ? 1 : 0), "a link that parses is heard once");
    if (!url)
        return 0;
    Fuzzing::Require(service.ActiveDeepLinkURL() == url->text, "the service keeps the link in normal form");
    // Parsing the normal form must change nothing more. If a second pass still altered the text,
    // the address that the service keeps would depend on how often it had been parsed.
    const std::optional<Url> again = Url::Parse(url->text);
    Fuzzing::Require(again && again->text == url->text, "a link in normal form parses to itself");
    const auto& params = service.ActiveDeepLinkData()->params;
    // Compares each parameter's name with those before it, so the first is compared with none. For
    // the names a, b, a the third finds the first and the check fails.
    for (auto parameter = params.begin(); parameter != params.end(); ++parameter) {
        Fuzzing::Require(std::none_of(params.begin(), parameter,
                                      [&](const auto& earlier) { return earlier.first == parameter->first; }),
                         "each parameter comes once");
    }
    service.Dispose();
    return 0;
}
