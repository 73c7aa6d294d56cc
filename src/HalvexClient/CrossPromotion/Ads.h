// The cross-promotion ads of the group's own games, each in a placement of its own. A placement loads its campaign
// from the backend as soon as it is added, and shows it covering the screen until the player closes it. Failures
// show only as the state Failed or as Show answering false; the handlers hear of every change after the call that
// caused it has returned.
#pragma once

#include "HalvexClient/Core/HalvexService.h"

#include <map>

namespace Quorvane::Veltra::Halvex {

class Ads final : public HalvexService {
public:
    enum class State { Hidden = 0, Shown = 1, Expanded = 2, Ready = 3, Failed = 4 };
    using StateChangedHandler = std::function<void(const std::string& placement, State state)>;
    /// In points.
    using SizeChangedHandler =
        std::function<void(const std::string& placement, std::int32_t width, std::int32_t height)>;

    explicit Ads(std::shared_ptr<Session> session) : HalvexService(std::move(session)) {}

    /// The rectangle in parts of the screen, 0 to 1. A placement added before keeps its first rectangle.
    void AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height);
    /// True when the show has begun. A placement that failed to load loads again, and answers false.
    bool Show(const std::string& placement);
    State GetState(const std::string& placement) const;
    void SetStateChangedHandler(StateChangedHandler handler) { _onStateChanged = std::move(handler); }
    void SetSizeChangedHandler(SizeChangedHandler handler) { _onSizeChanged = std::move(handler); }

private:
    struct Creative {
        std::string title;
        std::string text;
    };
    struct Placement {
        float width = 1;
        float height = 1;
        State state = State::Hidden;
        std::optional<Creative> creative;
        bool loading = false;
    };

    Task<> Load(std::string placement);
    Task<> Present(std::string placement, Creative creative);
    void SetState(const std::string& placement, State state);

    std::map<std::string, Placement> _placements;
    StateChangedHandler _onStateChanged;
    SizeChangedHandler _onSizeChanged;
};

} // namespace Quorvane::Veltra::Halvex
