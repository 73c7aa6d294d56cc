// The client library's session and player behind interfaces, so that a service can be given a substitute.
// Each operation does what the one of that name in HalvexClient/Session/ does.
#pragma once

#include "HalvexClient/Session/Session.h"

namespace Quorvane::Framework {

namespace Halvex = Veltra::Halvex;

class IPlayerAdapter {
public:
    virtual ~IPlayerAdapter() = default;

    virtual void AddNetwork(const Halvex::NetworkCredentials& credentials, bool acquireIfUsed,
                            Halvex::Player::SuccessCallback onSuccess, Halvex::Player::FailureCallback onFailure) = 0;
    virtual void AddNetwork(const Halvex::NetworkCredentials& credentials, Halvex::Player::SuccessCallback onSuccess,
                            Halvex::Player::FailureCallback onFailure) = 0;
    virtual void RemoveNetwork(Halvex::NetworkProvider provider, Halvex::Player::SuccessCallback onSuccess,
                               Halvex::Player::FailureCallback onFailure) = 0;
    virtual std::string GetPlayerId() const = 0;
    virtual std::string GetCustomerId() const = 0;
    virtual Halvex::Networks GetNetworks() const = 0;
    virtual Halvex::PlayerData GetData() const = 0;
    virtual void SetData(const Halvex::PlayerData& data, Halvex::Player::SuccessCallback onSuccess,
                         Halvex::Player::FailureCallback onFailure) = 0;
    virtual bool IsMigrated() const = 0;
};

/// A failure is an OrbinHalvex::HalvexException of the session's error codes.
class IAsyncSessionAdapter {
public:
    virtual ~IAsyncSessionAdapter() = default;

    virtual Task<std::string> FindPlayerAsync(const Halvex::NetworkCredentials& credentials) = 0;
    virtual Task<Halvex::Session::OtherPlayers> FindPlayersAsync(Halvex::Session::IdType type,
                                                                 const std::vector<std::string>& ids) = 0;
    virtual Task<bool> LoginAsync(const Halvex::NetworkCredentials& credentials) = 0;
    virtual Task<bool> RegisterPlayerAsync() = 0;
    virtual Task<bool> RestoreAsync() = 0;
    virtual Task<bool> RestoreAsync(const std::string& refreshToken) = 0;
    virtual Task<Halvex::AccessToken> UpdateAccessTokenAsync() = 0;
};

class ISessionAdapter : public IAsyncSessionAdapter {
public:
    virtual bool IsAlive() const = 0;
    virtual const Halvex::RemoteConfiguration& RemoteConfig() const = 0;
    virtual void RegisterPlayer(Halvex::Session::NewSessionSuccessCallback onSuccess,
                                Halvex::Session::FailureCallback onFailure) = 0;
    virtual void Login(const Halvex::NetworkCredentials& credentials,
                       Halvex::Session::NewSessionSuccessCallback onSuccess,
                       Halvex::Session::FailureCallback onFailure) = 0;
    virtual void Restore(Halvex::Session::NewSessionSuccessCallback onSuccess,
                         Halvex::Session::FailureCallback onFailure) = 0;
    virtual void Restore(const std::string& refreshToken, Halvex::Session::NewSessionSuccessCallback onSuccess,
                         Halvex::Session::FailureCallback onFailure) = 0;
    virtual void SetAttachRequestedCallback(Halvex::Session::AttachRequestedCallback callback) = 0;
    virtual void Attach(std::string_view payload) = 0;
    virtual std::string GetEncodedAppEnv() const = 0;
    virtual std::uint64_t GetSessionId() const = 0;
    virtual Halvex::AccessToken GetAccessToken() const = 0;
    virtual std::string GetRefreshToken() const = 0;
    virtual std::unique_ptr<IPlayerAdapter> GetCurrentPlayer() const = 0;
    virtual void FindPlayers(Halvex::Session::IdType type, const std::vector<std::string>& ids,
                             Halvex::Session::FindPlayersSuccessCallback onSuccess,
                             Halvex::Session::FailureCallback onFailure) = 0;
    virtual void FindPlayer(const Halvex::NetworkCredentials& credentials,
                            Halvex::Session::FindPlayerSuccessCallback onSuccess,
                            Halvex::Session::FailureCallback onFailure) = 0;
    virtual void UpdateAccessToken(Halvex::Session::UpdateAccessTokenCallback onSuccess,
                                   Halvex::Session::FailureCallback onFailure) = 0;
    virtual std::vector<std::string> GetRequestHeaders() const = 0;
    virtual std::string GetAccessTokenString() const = 0;
    virtual const Halvex::IdentitySessionParameters& GetParams() const = 0;
    virtual std::optional<std::string> GetAccountId() const = 0;
    virtual void SetProfileField(const std::string& name, const Json& value) = 0;
    virtual void SetProfileFields(const Json& fields) = 0;
    virtual void ClearProfileFields() = 0;
    virtual std::int64_t GetTime() const = 0;
    virtual std::string GetEnvironment(const Halvex::IdentitySessionParameters& parameters) const = 0;
    virtual std::shared_ptr<Halvex::Session> GetAdapter() const = 0;
    virtual std::optional<Halvex::Session::FailureDetails> GetFailureDetails() const = 0;
    virtual std::string GetProfileFieldsAsJsonString() const = 0;
    virtual void Dispose() = 0;
};

} // namespace Quorvane::Framework
