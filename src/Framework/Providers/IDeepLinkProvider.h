// The link that started the game or brought it to the front.
#pragma once

#include "Engine/Http/Url.h"

#include <algorithm>
#include <functional>

namespace Quorvane::Framework {

struct DeepLinkData {
    Url uri;
    /// Each name once, in the order in which they were added.
    QueryParameters params;

    void AddParam(std::string name, std::string value, bool overrideExisting) {
        const auto found = std::ranges::find(params, name, &QueryParameters::value_type::first);
        if (found == params.end())
            params.emplace_back(std::move(name), std::move(value));
        else if (overrideExisting)
            found->second = std::move(value);
    }

    std::string ToString() const {
        std::string text = "Deeplink Data : " + uri.text;
        for (const auto& [name, value] : params)
            text.append("  ***** ").append(name).append(" : ").append(value);
        return text;
    }
};

class IDeepLinkProvider {
public:
    virtual ~IDeepLinkProvider() = default;

    virtual bool IsReady() const = 0;
    /// Empty until the service has loaded.
    virtual const std::string& ActiveDeepLinkURL() const = 0;
    /// Nothing until a link has parsed.
    virtual const std::optional<DeepLinkData>& ActiveDeepLinkData() const = 0;

    /// The game replaces it to hear of links.
    std::function<void(const DeepLinkData&)> DeepLinkAction = [](const DeepLinkData&) {};
};

} // namespace Quorvane::Framework
