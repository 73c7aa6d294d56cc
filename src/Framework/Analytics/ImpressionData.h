// One showing of an ad, as analytics reports it.
#pragma once

#include "Framework/Analytics/AnalyticsParameters.h"

#include <algorithm>
#include <string_view>

namespace Quorvane::Framework {

struct ImpressionData {
    /// The mediation platform's short name.
    std::string mediationType;
    /// The format in the mediation platform's own words, in any letter case.
    std::string adType;
    double revenue = 0;
    std::string networkName;
    std::string placement;
    AnalyticsParameters extras;

    bool IsBanner() const { return TypeMentions("banner") || TypeMentions("leader"); }
    bool IsInterstitial() const { return TypeMentions("inter"); }
    bool IsRewarded() const { return TypeMentions("rewarded"); }

private:
    bool TypeMentions(std::string_view word) const {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return !std::ranges::search(adType, word, {}, lower).empty();
    }
};

} // namespace Quorvane::Framework
