// The group's own games, promoted in the placements of the cross-promotion ads. A campaign of the content that lists
// placements is served only in those; one without a list, in any.
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

bool Serves(const Json& campaign, const std::string& placement) {
    const auto placements = campaign.find("placements");
    return placements == campaign.end() ||
           std::find(placements->begin(), placements->end(), Json(placement)) != placements->end();
}

Json Placement(const Backend& backend, const Call& call) {
    for (const Json& campaign : ParseJson(backend.Content(PromotionsFile))) {
        if (Serves(campaign, call.arguments.at(0)))
            return {
                {"campaign",
                 {{"id", campaign.at("id")}, {"title", campaign.at("title")}, {"text", campaign.value("text", "")}}}};
    }
    throw Refusal(404, "No campaign runs in that placement.");
}

} // namespace

void AddPromotionRoutes(Backend& backend) {
    backend.Route("GET", "promotions", "placements/*", Access::Player,
                  [&backend](const Call& call) { return Reply(Placement(backend, call)); });
}

} // namespace Quorvane::LocalBackend
