// One player's connection to the backend. It initializes once: by registering, restoring, logging in or attaching.
// After a failure it can try again; after a success another login needs another session.
//
// A caller's mistake is thrown at once. Whatever depends on the backend goes to the failure callback.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Time/Clock.h"
#include "HalvexClient/Session/Player.h"

namespace Quorvane::Veltra::Halvex {

struct AccessToken {
    std::string token;
    /// Unix seconds by the device's clock.
    std::int64_t expiry = 0;
};

/// The settings that the backend has for the library itself.
struct RemoteConfiguration {
    /// JSON text.
    std::string text = "{}";
};

class Session final : public HalvexService {
public:
    enum class InitStatus { NotInitialized = 0, InProgress = 1, Initialized = 2 };
    enum class IdType { PlayerId = 0, FacebookId = 1, GameCenterId = 2, DummyId = 3 };
    enum class ErrorCode {
        ErrorInvalidParameters = 0,
        ErrorPlayerNotFound = 1,
        ErrorPlayerDeleted = 2,
        ErrorNotAvailable = 3,
        ErrorNetworkFailure = 4,
        ErrorSessionAlreadyInitialized = 5,
        ErrorBanned = 6,
        ErrorOtherReason = 7,
    };

    struct FailureDetails {
        ErrorCode errorCode = ErrorCode::ErrorOtherReason;
        std::string message{};
        std::string reasonCode{};
        /// The greatest moment for a ban without end.
        DateTime bannedUntil = DateTime::min();
        std::string playerId{};
        std::string customerId{};
        int httpStatus = 0;

        /// The backend is in trouble or busy, or said yes in words that cannot be read: none of it says anything
        /// about the player.
        bool IsTemporary() const {
            return (httpStatus >= 200 && httpStatus < 300) || httpStatus >= 500 || httpStatus == 408 ||
                   httpStatus == 429;
        }
    };

    using OtherPlayers = std::map<std::string, OtherPlayer>;
    using NewSessionSuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(ErrorCode)>;
    using FindPlayerSuccessCallback = std::function<void(const std::string& playerId)>;
    using FindPlayersSuccessCallback = std::function<void(const OtherPlayers&)>;
    using UpdateAccessTokenCallback = std::function<void(const AccessToken&)>;
    using AttachRequestedCallback = std::function<void()>;

    /// Starts the library if need be.
    explicit Session(IdentitySessionParameters parameters);
    ~Session() override;

    /// Whether a refresh token of that backend is stored.
    static bool HasRestorableSession(const IdentitySessionParameters& backend);
    /// The backend's clock in Unix seconds. 0 until a session has been given the time under a valid signature.
    static std::int64_t GetTime();
    static std::string GetEnvironment(const IdentitySessionParameters& parameters);

    void RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    /// With the stored refresh token.
    void Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Restore(const std::string& refreshToken, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);

    /// Called when an attached session needs a new payload, because its access token has run out.
    void SetAttachRequestedCallback(AttachRequestedCallback callback);
    /// Takes over a session that was opened elsewhere, from the JSON text of its login answer.
    void Attach(std::string_view payload);

    void UpdateAccessToken(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure);
    void FindPlayers(IdType type, const std::vector<std::string>& ids, FindPlayersSuccessCallback onSuccess,
                     FailureCallback onFailure);
    void FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                    FailureCallback onFailure);

    /// Null before the session is initialized.
    std::shared_ptr<Player> GetCurrentPlayer() const;
    std::optional<std::string> GetAccountId() const;
    AccessToken GetAccessToken() const;
    /// As lines of "Name: value".
    std::vector<std::string> GetRequestHeaders() const;

    /// What the backend's rules may go by when they choose a configuration. An empty name or a null is refused.
    void SetProfileField(const std::string& name, const Json& value);
    /// Replaces them all by the members of an object.
    void SetProfileFields(const Json& fields);
    void ClearProfileFields();
    std::string GetProfileFieldsAsJsonString() const;

    // These can still be read after Dispose.

    InitStatus Status() const { return _status; }
    const IdentitySessionParameters& Params() const { return _parameters; }
    const std::string& EncodedAppEnv() const { return _encodedAppEnv; }
    std::uint64_t SessionId() const { return _sessionId; }
    const std::string& AccessTokenString() const { return _accessToken.token; }
    const std::string& RefreshToken() const { return _refreshToken; }
    const RemoteConfiguration& RemoteConfig() const { return _remoteConfig; }
    /// Set only while a failure callback runs, and only if the backend answered.
    const std::optional<FailureDetails>& GetFailureDetails() const { return _failureDetails; }

private:
    friend class HalvexService;

    /// One way to ask for a session, and how the log words its failures.
    struct Opening {
        std::string_view endpoint;
        std::string_view refused;
        std::string_view unanswered;
    };

    bool BeginInitialization(const NewSessionSuccessCallback& onSuccess, const FailureCallback& onFailure);
    Request OpeningRequest(std::string_view endpoint, const Json& proof) const;
    void Open(const Opening& opening, const Json& proof, NewSessionSuccessCallback onSuccess,
              FailureCallback onFailure);
    void Accept(const JsonReader& answer, bool needsPlayer);
    void Fail(Response& response, const FailureCallback& onFailure);

    HttpHeaders Headers() const;
    /// Gives the response that failed, or nothing. All who ask at the same time share one request.
    Task<std::optional<Response>> Renew();
    Task<> ReportRenewal(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure);

    IdentitySessionParameters _parameters;
    std::string _encodedAppEnv;
    InitStatus _status = InitStatus::NotInitialized;
    std::uint64_t _sessionId = 0;
    AccessToken _accessToken;
    std::string _refreshToken;
    std::shared_ptr<Player> _player;
    std::unique_ptr<Json> _profileFields;
    RemoteConfiguration _remoteConfig;
    std::optional<FailureDetails> _failureDetails;
    AttachRequestedCallback _onAttachRequested;
    std::optional<CompletionSource<std::optional<Response>>> _renewal;
};

} // namespace Quorvane::Veltra::Halvex
