#include "HalvexClient/Session/Session.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Core/Members.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum Session::ErrorCode;

constexpr std::string_view RefreshEndpoint = "sessions/refresh";
/// Some thirty thousand years: far from overflowing, even in milliseconds.
constexpr std::int64_t MaxSeconds = 1'000'000'000'000;

struct BackendClock {
    /// The backend's time when the engine started.
    std::optional<std::int64_t> startMilliseconds;
};

std::int64_t MillisecondsSinceStart() {
    return static_cast<std::int64_t>(Runtime::Current().GetTime().RealSeconds() * 1000);
}

std::int64_t SecondsIn(const JsonReader& answer, std::string_view name) {
    return std::clamp<std::int64_t>(MemberOr<std::int64_t>(answer, name), 0, MaxSeconds);
}

DateTime BanEnd(std::int64_t milliseconds) {
    using namespace std::chrono;
    constexpr std::int64_t Latest = duration_cast<std::chrono::milliseconds>(DateTime::duration::max()).count();
    if (milliseconds < 0)
        return DateTime::min();
    if (milliseconds == 0 || milliseconds > Latest)
        return DateTime::max();
    return DateTime(std::chrono::milliseconds(milliseconds));
}

Session::FailureDetails DetailsOf(Response& response) {
    Session::FailureDetails details{.httpStatus = response.status};
    details.errorCode = response.ErrorCode({{400, ErrorInvalidParameters},
                                            {401, ErrorNotAvailable},
                                            {403, ErrorNotAvailable},
                                            {404, ErrorPlayerNotFound},
                                            {410, ErrorPlayerDeleted},
                                            {460, ErrorBanned}},
                                           ErrorNetworkFailure, ErrorOtherReason);
    response.Read([&](const JsonReader& body) {
        details.bannedUntil = BanEnd(MemberOr<std::int64_t>(body, "bannedUntil", -1));
        details.message = MemberOr<std::string>(body, "message");
        details.reasonCode = MemberOr<std::string>(body, "reasonCode");
        details.playerId = MemberOr<std::string>(body, "playerId");
        details.customerId = MemberOr<std::string>(body, "customerId");
    });
    return details;
}

std::string_view NameOf(Session::IdType type) {
    switch (type) {
    case Session::IdType::PlayerId: return "ID";
    case Session::IdType::FacebookId: return "FACEBOOK_ID";
    case Session::IdType::GameCenterId: return "GAMECENTER_ID";
    case Session::IdType::DummyId: return "DUMMY_ID";
    }
    throw ArgumentError("Invalid id type", "type");
}

} // namespace

Session::Session(IdentitySessionParameters parameters)
    : _parameters(std::move(parameters)), _profileFields(std::make_unique<Json>(Json::object())) {
    BindTo(*this);
    Application::Initialize();
    _encodedAppEnv = EncodedAppEnvironmentOf(_parameters);
}

Session::~Session() {
    Dispose(); // While the members are whole: those who wait for this session hear of its end now.
}

bool Session::HasRestorableSession(const IdentitySessionParameters& backend) {
    return !Registry::RefreshToken(backend).empty();
}

std::int64_t Session::GetTime() {
    const auto start = Runtime::Current().Local<BackendClock>().startMilliseconds;
    return start ? (*start + MillisecondsSinceStart()) / 1000 : 0;
}

std::string Session::GetEnvironment(const IdentitySessionParameters& parameters) {
    return EnvironmentOf(parameters);
}

void Session::RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    if (BeginInitialization(onSuccess, onFailure))
        Open({"sessions/register", "RegisterPlayer() failed with {0}", "RegisterPlayer() error: {0}"}, Json::object(),
             std::move(onSuccess), std::move(onFailure));
}

void Session::Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    Restore(Registry::RefreshToken(_parameters), std::move(onSuccess), std::move(onFailure));
}

void Session::Restore(const std::string& refreshToken, NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    if (!BeginInitialization(onSuccess, onFailure))
        return;
    if (refreshToken.empty()) {
        LogError("Unable to restore player: refresh token is null or empty");
        _status = InitStatus::NotInitialized;
        Post([onFailure] { onFailure(ErrorOtherReason); });
        return;
    }
    _refreshToken = refreshToken;
    Open({RefreshEndpoint, "Refresh() failed: {0}", "Refresh() failed: {0}"}, {{"refreshToken", refreshToken}},
         std::move(onSuccess), std::move(onFailure));
}

void Session::Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess,
                    FailureCallback onFailure) {
    const Json proof{{"network", credentials.ToJson()}};
    if (BeginInitialization(onSuccess, onFailure))
        Open({"sessions/login", "Unable to login. Error: ({0})", "Login() error: {0}"}, proof, std::move(onSuccess),
             std::move(onFailure));
}

void Session::SetAttachRequestedCallback(AttachRequestedCallback callback) {
    Require(callback);
    _onAttachRequested = std::move(callback);
}

void Session::Attach(std::string_view payload) {
    Require();
    if (!_onAttachRequested)
        return LogError("Call SetAttachRequestedCallback() before Attach()!");
    try {
        Accept(JsonReader(ParseJson(payload)), false);
    } catch (const DataError& error) {
        LogError(fmt::format("Failed to Attach() the given payload: {0}", error.what()));
    }
}

void Session::UpdateAccessToken(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure) {
    Require(onSuccess, onFailure);
    ReportRenewal(std::move(onSuccess), std::move(onFailure)).Detach();
}

void Session::FindPlayers(IdType type, const std::vector<std::string>& ids, FindPlayersSuccessCallback onSuccess,
                          FailureCallback onFailure) {
    Require(onSuccess, onFailure);
    const Json body{{"type", NameOf(type)}, {"values", ids}};
    Send({"session", "1", "players/query", ToJsonText(body)}, [=, this](Response& response) {
        OtherPlayers players;
        const auto read = [&](const JsonReader& answer) {
            for (const auto& [id, member] : answer.Member("players").Members()) {
                const PlayerRecord record = PlayerRecord::Read(member);
                players[std::string(id)] = {record.id, record.data.publicData, record.networks};
            }
        };
        response.IsSuccess() && response.Read(read) ? onSuccess(players) : Fail(response, onFailure);
    });
}

void Session::FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                         FailureCallback onFailure) {
    Require(onSuccess, onFailure);
    Send({"session", "1", "networks/check", ToJsonText(credentials.ToJson())}, [=, this](Response& response) {
        std::string id;
        const auto read = [&](const JsonReader& answer) { id = answer.Member("playerId").AsString(); };
        response.IsSuccess() && response.Read(read) ? onSuccess(id) : Fail(response, onFailure);
    });
}

std::shared_ptr<Player> Session::GetCurrentPlayer() const {
    Require();
    return _player;
}

std::optional<std::string> Session::GetAccountId() const {
    Require();
    return _player ? std::optional(_player->PlayerId()) : std::nullopt;
}

AccessToken Session::GetAccessToken() const {
    Require();
    return _accessToken;
}

std::vector<std::string> Session::GetRequestHeaders() const {
    Require();
    std::vector<std::string> lines;
    for (const auto& [name, value] : Headers())
        lines.push_back(name + ": " + value);
    return lines;
}

void Session::SetProfileField(const std::string& name, const Json& value) {
    Require();
    if (name.empty() || value.is_null())
        throw ArgumentError("A profile field needs a name and a value.", name.empty() ? "name" : "value");
    (*_profileFields)[name] = value;
}

void Session::SetProfileFields(const Json& fields) {
    Require();
    if (!fields.is_object())
        throw ArgumentError("The profile fields must be an object.", "fields");
    *_profileFields = fields;
}

void Session::ClearProfileFields() {
    SetProfileFields(Json::object());
}

std::string Session::GetProfileFieldsAsJsonString() const {
    Require();
    return ToJsonText(*_profileFields);
}

bool Session::BeginInitialization(const NewSessionSuccessCallback& onSuccess, const FailureCallback& onFailure) {
    Require(onSuccess, onFailure);
    if (_status != InitStatus::NotInitialized) {
        Post([onFailure] { onFailure(ErrorSessionAlreadyInitialized); });
        return false;
    }
    _status = InitStatus::InProgress;
    return true;
}

Request Session::OpeningRequest(std::string_view endpoint, const Json& proof) const {
    const std::string environment = ToBase64Url(EnvironmentOf(_parameters), Padding::Keep);
    Json body{{"env", environment}, {"signature", Sign(_parameters, environment)}, {"includeSdkConfiguration", true}};
    body.update(proof);
    return {.service = "session",
            .version = "1",
            .endpoint = std::string(endpoint),
            .body = ToJsonText(body),
            .asSession = false};
}

void Session::Open(const Opening& opening, const Json& proof, NewSessionSuccessCallback onSuccess,
                   FailureCallback onFailure) {
    Send(OpeningRequest(opening.endpoint, proof), [=, this](Response& response) {
        if (response.status == 200 && response.Read([this](const JsonReader& answer) { Accept(answer, true); }))
            return onSuccess();
        _status = InitStatus::NotInitialized;
        _refreshToken.clear();
        // Never the body: a backend may quote the request in it.
        LogError(
            fmt::format(fmt::runtime(response.IsAnswered() ? opening.refused : opening.unanswered), response.error));
        Fail(response, onFailure);
    });
}

// Everything is read before anything is kept, so a malformed answer changes nothing.
void Session::Accept(const JsonReader& answer, bool needsPlayer) {
    const auto accessToken = MemberOr<std::string>(answer, "accessToken");
    if (accessToken.empty())
        throw DataError("Access token is missing in response");
    const std::int64_t lifetime = SecondsIn(answer, "accessTokenExpiresIn");
    const auto refreshToken = MemberOr(answer, "refreshToken", _refreshToken);
    const auto sessionId = MemberOr(answer, "sessionId", _sessionId);
    const std::int64_t time = SecondsIn(answer, "timeSeconds");
    const bool timeIsSigned =
        IsSigned(_parameters, std::to_string(time), MemberOr<std::string>(answer, "timeSignature"));
    std::optional<PlayerRecord> player;
    if (const Json record = MemberOr<Json>(answer, "player"); needsPlayer || !record.is_null())
        player = PlayerRecord::Read(JsonReader(record));

    // A session that has been replaced may still renew its token, and must not bring its account back by that.
    const bool isStoredAccount =
        _status != InitStatus::Initialized || _refreshToken == Registry::RefreshToken(_parameters);
    Runtime& runtime = Runtime::Current();
    _accessToken = {accessToken, ToUnixSeconds(runtime.GetTime().UtcNow()) + lifetime};
    _refreshToken = refreshToken;
    _sessionId = sessionId;
    if (const auto configuration = answer.FindMember("sdkConfiguration"))
        _remoteConfig.text = ToJsonText(configuration->Document());
    if (player && (!_player || _player->PlayerId() != player->id))
        _player = std::make_shared<Player>(*this, std::move(*player));
    if (timeIsSigned)
        runtime.Local<BackendClock>().startMilliseconds = time * 1000 - MillisecondsSinceStart();
    if (isStoredAccount && !_refreshToken.empty())
        Registry::SetRefreshToken(_parameters, _refreshToken);
    _status = InitStatus::Initialized;
}

void Session::Fail(Response& response, const FailureCallback& onFailure) {
    const FailureDetails details = DetailsOf(response);
    if (response.IsAnswered())
        _failureDetails = details;
    const ScopeExit forget([self = Handle(this)] {
        if (self)
            self->_failureDetails.reset();
    });
    onFailure(details.errorCode);
}

HttpHeaders Session::Headers() const {
    HttpHeaders headers;
    if (!_accessToken.token.empty())
        headers.emplace_back("Veltra-Access-Token", _accessToken.token);
    headers.emplace_back("Veltra-App-Env", _encodedAppEnv);
    return headers;
}

Task<std::optional<Response>> Session::Renew() {
    if (_renewal && !_renewal->IsDone())
        return _renewal->Wait();
    const auto renewal = _renewal.emplace();
    if (_status != InitStatus::Initialized || _refreshToken.empty()) {
        if (_onAttachRequested && _status == InitStatus::Initialized)
            Post(_onAttachRequested);
        Response refusal;
        refusal.result = HttpResult::ErrorStatus;
        Post([renewal, refusal] { renewal.TrySetResult(refusal); });
        return renewal.Wait();
    }
    Send(OpeningRequest(RefreshEndpoint, {{"refreshToken", _refreshToken}}), [this, renewal](Response& response) {
        if (response.status == 200 && response.Read([this](const JsonReader& answer) { Accept(answer, false); }))
            renewal.TrySetResult(std::nullopt);
        else
            renewal.TrySetResult(response);
    });
    return renewal.Wait();
}

Task<> Session::ReportRenewal(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure) {
    std::optional<Response> failure = co_await Renew();
    failure ? Fail(*failure, onFailure) : onSuccess(AccessToken(_accessToken));
}

} // namespace Quorvane::Veltra::Halvex
