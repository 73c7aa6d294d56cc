/*
 * Loads a campaign for each ad placement and shows it as a native dialog. Adding a placement
 * starts Load, which ends in Ready or Failed; Show then hands the creative to Present, which goes
 * from Shown to Hidden when the dialog closes. SetState records each step and posts the news to
 * the handler.
 */
#include "HalvexClient/CrossPromotion/Ads.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Http/Url.h"
#include "Engine/Injection/Container.h"
#include "Engine/UI/UiSystem.h"
#include "HalvexClient/Core/Members.h"
#include "Platform/Dialogs/INativeDialogs.h"

#include <cmath>

namespace Quorvane::Veltra::Halvex {
namespace {

template <class Placements>
auto& Find(Placements& placements, const std::string& placement) {
    const auto found = placements.find(placement);
    if (found == placements.end())
        throw ArgumentError(placement + " is not a valid placement identifier", "placement");
    return found->second;
}

std::int32_t Points(float part, float screen) {
    return static_cast<std::int32_t>(std::lround(std::clamp(part, 0.0f, 1.0f) * screen));
}

} // namespace

void Ads::AddPlacementNormalized(const std::string& placement, float, float, float width, float height) {
    Require();
    if (placement.empty())
        throw ArgumentError("Placement identifier cannot be null or empty", "placement");
    if (_placements.contains(placement))
        return;
    _placements.emplace(placement, Placement{.width = width, .height = height});
    Load(placement).Detach();
}

bool Ads::Show(const std::string& placement) {
    Require();
    Placement& known = Find(_placements, placement);
    // The state stays Failed while the new attempt runs, so the loading flag is what keeps
    // repeated calls from starting more.
    if (known.state == State::Failed && !known.loading)
        Load(placement).Detach();
    if (!known.creative || (known.state != State::Ready && known.state != State::Hidden))
        return false;
    if (!Runtime::Current().Services().TryResolve<Platform::INativeDialogs>())
        return false;
    // Set without telling the handler, which Present does through SetState. From here on a second
    // Show is refused.
    known.state = State::Shown;
    Present(placement, *known.creative).Detach();
    return true;
}

Ads::State Ads::GetState(const std::string& placement) const {
    Require();
    return Find(_placements, placement).state;
}

Task<> Ads::Load(std::string placement) {
    _placements.at(placement).loading = true;
    Response response = co_await Send({"promotions", "1", "placements/" + EscapeUrlPart(placement), "", "GET"});
    Placement& known = _placements.at(placement);
    known.loading = false;
    // Stays empty when the request fails, the body is malformed or the title is missing, so all of
    // these end as Failed. A missing text is accepted as empty.
    std::optional<Creative> creative;
    if (response.IsSuccess())
        response.Read([&](const JsonReader& answer) {
            const JsonReader campaign = answer.Member("campaign");
            creative = Creative{campaign.Member("title").AsString(), MemberOr<std::string>(campaign, "text")};
        });
    if (!creative)
        co_return SetState(placement, State::Failed);
    known.creative = std::move(creative);
    SetState(placement, State::Ready);
    // Posted after the change to Ready, so the handlers hear of the state first and the size
    // second. Without a UI system no size is reported.
    if (const UiSystem* ui = Runtime::Current().Services().TryResolve<UiSystem>()) {
        const Vector2 screen = ui->ScreenSize();
        const std::int32_t width = Points(known.width, screen.x);
        const std::int32_t height = Points(known.height, screen.y);
        Post([this, placement, width, height] {
            if (_onSizeChanged)
                _onSizeChanged(placement, width, height);
        });
    }
}

// Takes the creative by value and leaves the placement's own in place, so a Hidden placement can
// be shown again without loading.
Task<> Ads::Present(std::string placement, Creative creative) {
    auto& dialogs = Runtime::Current().Services().Resolve<Platform::INativeDialogs>();
    SetState(placement, State::Shown);
    co_await dialogs.Alert(std::move(creative.title), std::move(creative.text), "Close");
    SetState(placement, State::Hidden);
}

void Ads::SetState(const std::string& placement, State state) {
    _placements.at(placement).state = state;
    // The state is captured by value: the handler hears of each change in turn, even if GetState
    // already answers with a later one.
    Post([this, placement, state] {
        if (_onStateChanged)
            _onStateChanged(placement, state);
    });
}

} // namespace Quorvane::Veltra::Halvex
