// An analytics provider that records, in order, the events and log-progress entries that it is given, and ignores
// the rest. A log-progress entry is recorded as the event "log_progress", with the parameters that the real one sends.
// A cross-promotion show is recorded as the event "portfolio_trigger" with its placement, as the real one sends it.
#pragma once

#include "Framework/Providers/IOrbinAnalyticsProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvane::Testing {

// Most of the interface is empty, so a test that expects a call to leave a trace must use one of
// the few methods that add to `events`.
class FakeAnalyticsProvider final : public Framework::IOrbinAnalyticsProvider {
public:
    // Owns copies of the name and the parameters, so a caller may change or drop its own
    // afterwards.
    struct Tracked {
        std::string name;
        Framework::AnalyticsParameters parameters;

        /// "name key=value key=value", with numbers as fmt writes them.
        std::string Text() const {
            // An event "log_progress" with the name "step" and the status 1 gives "log_progress
            // progress_name=step progress_status=1". Without parameters the text is the name
            // alone.
            std::string text = name;
            for (const auto& [key, value] : parameters)
                text += fmt::format(" {}={}", key, ValueText(value));
            return text;
        }
    };

    // Static, so that tests can turn a single parameter into text without an event.
    static std::string ValueText(const Framework::AnalyticsValue& value) {
        return std::visit(
            [](const auto& held) -> std::string {
                // `held` is a const reference, so its type must be decayed before it can equal
                // monostate. The choice is made at compile time, which keeps the empty alternative
                // away from fmt.
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                    return "null";
                else
                    return fmt::format("{}", held);
            },
            value);
    }

    /// Every event as Text().
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Tracked& event : events)
            texts.push_back(event.Text());
        return texts;
    }

    // Compares whole names, with regard to case, and gives 0 when nothing matches.
    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(events, name, &Tracked::name));
    }

    // Public, so tests can read it in order or clear it halfway to see only what comes later.
    std::vector<Tracked> events;

    // Keeps the events, so a test can still read them after the provider has been disposed of.
    void Dispose() override {}
    // Ready from the start, so code that asks first never has to wait for it.
    bool IsReady() const override { return true; }
    std::string FirstOpenTime() const override { return "0"; }
    void SetConsent(bool) override {}
    void OnApplicationPaused(bool) override {}
    using IOrbinAnalyticsProvider::TrackEvent;
    // Overriding these two overloads would hide the base class's others from callers that hold the
    // fake itself; the using declaration brings them back.
    void TrackEvent(const std::string& eventName) override { events.push_back({eventName, {}}); }
    // The parameters come by a reference that could be changed, but they are only copied, so the
    // caller finds them as they were.
    void TrackEvent(const std::string& eventName, Framework::AnalyticsParameters& parameters) override {
        events.push_back({eventName, parameters});
    }
    void TrackProgression(const std::string&, const Framework::ProgressionEvent&) override {}
    // Adds to the same list as the ordinary events, so the order between the two kinds can be
    // checked and Count finds these entries by "log_progress".
    void TrackLogProgress(const std::string& progress, int status) override {
        events.push_back({"log_progress", {{"progress_name", progress}, {"progress_status", status}}});
    }
    // Leaves no trace, so a test cannot tell from this fake whether a crash was reported.
    void TrackCrash(const std::exception&) override {}
    void LogPostInstallEvent(const std::string&) override {}
    void SetUserProperty(const std::string&, const Framework::AnalyticsValue&, bool) override {}
    void SetUserProperties(const Framework::AnalyticsParameters&, bool) override {}
    void SetCurrentScene(const std::string&) override {}
    void OnGameStarted(Framework::GameEvent&) override {}
    void OnGamePlayed(Framework::GameEvent&) override {}
    void SetLevelId(int, const std::string&) override {}
    void OnBannerShow(const Framework::ImpressionData&) override {}
    void OnBannerClick(const Framework::ImpressionData&) override {}
    void OnBannerRefresh() override {}
    // None of the impression callbacks, here or further down, are recorded, unlike the portfolio
    // one.
    void OnInterstitialShown(const std::string&) override {}
    void OnInterstitialShown(const Framework::ImpressionData&) override {}
    void OnInterstitialClicked(const Framework::ImpressionData&) override {}
    void OnRewardedShown(const std::string&, const Framework::AnalyticsParameters&) override {}
    void OnRewardedShown(const Framework::ImpressionData&) override {}
    void OnRewardedClicked(const Framework::ImpressionData&) override {}
    void OnRewardedComplete(const std::string&) override {}
    void OnAppOpenShown(const Framework::ImpressionData&) override {}
    void OnAppOpenClicked(const Framework::ImpressionData&) override {}
    // Recorded with one parameter, so its Text for the placement "menu" is "portfolio_trigger
    // placement=menu".
    void OnPortfolioShown(const std::string& placement) override {
        events.push_back({"portfolio_trigger", {{"placement", placement}}});
    }
    void OnMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&,
                                      const Framework::AnalyticsParameters&) override {}
    void OnSecondaryMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                               const std::string&, const Framework::AnalyticsParameters&) override {}
    void OnHalvexImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const Framework::AnalyticsParameters&) override {}
};

} // namespace Quorvane::Testing
