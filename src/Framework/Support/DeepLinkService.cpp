/*
 * Turns an incoming URL into named query parameters and makes it the active link. A link from the
 * launch and one that arrives later both go through OnActivated, which parses, stores, calls the
 * game's callback, then tracks and logs. LoadInitAsync starts the subscription and Dispose ends
 * it; the last link stays readable afterwards.
 */
#include "Framework/Support/DeepLinkService.h"

#include "Engine/Application/Application.h"
#include "Engine/Injection/Container.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

#include <algorithm>
#include <ranges>

namespace Quorvane::Framework {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

/// Each name once, spelt as it first came, with the value that came with it; pieces that are not one name and one
/// value are dropped.
QueryParameters QueryOf(std::string_view query) {
    while (query.starts_with('?'))
        query.remove_prefix(1);
    QueryParameters parameters;
    // Cut first and unescaped later, so that an escaped separator inside a value does not split
    // it. "a=" is kept with an empty value, while "a" and "a=b=c" are dropped.
    for (const std::string_view piece : Split(query, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        if (piece.empty() || parts.size() != 2)
            continue;
        // The first one wins: "?Id=1&id=2" leaves only Id with 1.
        const bool seen = std::ranges::any_of(
            parameters, [&](const auto& parameter) { return SameNameIgnoringCase(parameter.first, parts[0]); });
        if (!seen)
            parameters.emplace_back(std::string(parts[0]), UnescapeUrlPart(parts[1]));
    }
    return parameters;
}

} // namespace

DeepLinkService::DeepLinkService(IDebugAdapter& debugAdapter, IOrbinAnalyticsProvider& analytics,
                                 Application& application)
    : _debugAdapter(debugAdapter), _analytics(analytics), _application(application) {}

Task<> DeepLinkService::LoadInitAsync() {
    _activation = _application.DeepLinkActivated().Subscribe([this](const std::string& url) { OnActivated(url); });
    const std::string& launchUrl = _application.LaunchUrl();
    if (launchUrl.empty())
        _activeDeepLinkUrl = NoLink;
    else if (launchUrl != _lastReceived)
        OnActivated(launchUrl);
    _debugAdapter.Log(Tag, "Initialize");
    _isReady = true;
    return CompletedTask();
}

void DeepLinkService::Dispose() {
    _isReady = false;
    _activation = {};
}

void DeepLinkService::OnActivated(const std::string& url) {
    // Remembered before parsing, so that a launch link that does not parse is not tried again by a
    // repeated start-up, if no other link came between.
    _lastReceived = url;
    std::optional<DeepLinkData> data = Parse(url);
    // The link that was active before stays active, and neither the callback nor analytics hears
    // of this one.
    if (!data) {
        _debugAdapter.Log(Tag, "Fail: " + url);
        return;
    }
    // The text is copied before `data` is moved from. Both fields are set before the callback,
    // which may read them through the provider.
    _activeDeepLinkUrl = data->uri.text;
    _activeDeepLinkData = std::move(data);
    if (DeepLinkAction)
        DeepLinkAction(*_activeDeepLinkData);
    _analytics.TrackEvent("deep_link_activate", {{"dl_url", url}});
    _debugAdapter.Log(Tag, "Success: " + url);
}

std::optional<DeepLinkData> DeepLinkService::Parse(const std::string& url) {
    std::optional<Url> uri = Url::Parse(url);
    if (!uri) {
        _debugAdapter.Log(Tag, "Failed to parse url: " + url);
        return std::nullopt;
    }
    DeepLinkData data{.uri = std::move(*uri), .params = {}};
    for (auto& [name, value] : QueryOf(data.uri.query))
        data.AddParam(std::move(name), std::move(value), false);
    _debugAdapter.Log(Tag, data.ToString());
    return data;
}

void DeepLinkInstaller::Install(Container& container) {
    container.Bind<DeepLinkService, DeepLinkService, IDeepLinkInitializer, IOrbinFrameworkInitializable,
                   IOrbinFrameworkDisposable, IDeepLinkProvider>();
}

} // namespace Quorvane::Framework
