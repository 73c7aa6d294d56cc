// The kinds of things that analytics reports about levels and ads.
#pragma once

namespace Quorvane::Framework {

/// How an attempt at a level starts.
enum class StartType { First = 0, Retry = 1, Continue = 2 };
/// How it ends.
enum class EndType { Success = 0, Fail = 1, Quit = 2, Skip = 3 };

enum class AdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};

enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    Portfolio = 7,
    AppOpen = 8,
};

} // namespace Quorvane::Framework
