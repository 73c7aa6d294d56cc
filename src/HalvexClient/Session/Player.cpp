#include "HalvexClient/Session/Player.h"

#include "Engine/Core/Log.h"
#include "Engine/Http/Url.h"
#include "Engine/Serialization/Mapping.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

Player::ErrorCode CodeOf(const Response& response) {
    using enum Player::ErrorCode;
    return response.ErrorCode({{400, ErrorInvalidParameters},
                               {401, ErrorInvalidAccessToken},
                               {404, ErrorNotFound},
                               {409, ErrorConflict},
                               {422, ErrorDuplicateNetwork}},
                              ErrorNetworkFailure, ErrorOtherReason);
}

} // namespace

Player::Player(Session& session, PlayerRecord record) : _record(std::move(record)) {
    BindTo(session);
}

PlayerData Player::GetData() const {
    Require();
    return _record.data;
}

void Player::AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                        FailureCallback onFailure) {
    Json body = credentials.ToJson();
    body["acquireNetworkIfUsed"] = acquireIfUsed;
    const auto apply = [this](Response& response) {
        response.Read([this](const JsonReader& player) { _record.networks = PlayerRecord::Read(player).networks; });
    };
    Submit({"POST", "/networks", ToJsonText(body), "add network to", apply}, std::move(onSuccess),
           std::move(onFailure));
}

void Player::AddNetwork(const NetworkCredentials& credentials, SuccessCallback onSuccess, FailureCallback onFailure) {
    AddNetwork(credentials, false, std::move(onSuccess), std::move(onFailure));
}

void Player::RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure) {
    const auto apply = [this, provider](Response&) { _record.networks.erase(provider); };
    Submit({"DELETE", "/networks/" + NetworkName(provider), "", "remove network from", apply}, std::move(onSuccess),
           std::move(onFailure));
}

void Player::SetData(const PlayerData& data, SuccessCallback onSuccess, FailureCallback onFailure) {
    const auto apply = [this, data](Response&) { _record.data = data; };
    Submit({"PUT", "", ToJsonText(Json{{"data", data.ToJson()}}), "set player data for", apply}, std::move(onSuccess),
           std::move(onFailure));
}

void Player::Submit(Change change, SuccessCallback onSuccess, FailureCallback onFailure) {
    Require(onSuccess, onFailure);
    if (_record.id.empty()) {
        LogError(fmt::format("You can't {} dummy uninitialized player.", change.action));
        Post([onFailure] { onFailure(ErrorCode::ErrorOtherReason); });
        return;
    }
    const std::string endpoint = "players/" + EscapeUrlPart(_record.id) + change.path;
    Send({"session", "1", endpoint, change.body, change.method},
         [apply = std::move(change.apply), onSuccess, onFailure](Response& response) {
             if (response.sessionDisposed)
                 LogError("Can't accomplish request - session was disposed!");
             if (!response.IsSuccess())
                 return onFailure(CodeOf(response));
             apply(response);
             onSuccess();
         });
}

} // namespace Quorvane::Veltra::Halvex
