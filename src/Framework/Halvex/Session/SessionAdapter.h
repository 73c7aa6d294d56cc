#pragma once

#include "Framework/Halvex/Session/SessionExtensions.h"

namespace Quorvane::Framework {

/// Over no player, as before a login, every operation throws InvalidOperationError.
class PlayerAdapter final : public IPlayerAdapter {
public:
    explicit PlayerAdapter(std::shared_ptr<Halvex::Player> player) : _player(std::move(player)) {}

    void AddNetwork(const Halvex::NetworkCredentials& credentials, bool acquireIfUsed,
                    Halvex::Player::SuccessCallback onSuccess, Halvex::Player::FailureCallback onFailure) override {
        Held().AddNetwork(credentials, acquireIfUsed, std::move(onSuccess), std::move(onFailure));
    }
    void AddNetwork(const Halvex::NetworkCredentials& credentials, Halvex::Player::SuccessCallback onSuccess,
                    Halvex::Player::FailureCallback onFailure) override {
        Held().AddNetwork(credentials, std::move(onSuccess), std::move(onFailure));
    }
    void RemoveNetwork(Halvex::NetworkProvider provider, Halvex::Player::SuccessCallback onSuccess,
                       Halvex::Player::FailureCallback onFailure) override {
        Held().RemoveNetwork(provider, std::move(onSuccess), std::move(onFailure));
    }
    std::string GetPlayerId() const override { return Held().PlayerId(); }
    std::string GetCustomerId() const override { return Held().CustomerId(); }
    Halvex::Networks GetNetworks() const override { return Held().GetNetworks(); }
    Halvex::PlayerData GetData() const override { return Held().GetData(); }
    void SetData(const Halvex::PlayerData& data, Halvex::Player::SuccessCallback onSuccess,
                 Halvex::Player::FailureCallback onFailure) override {
        Held().SetData(data, std::move(onSuccess), std::move(onFailure));
    }
    bool IsMigrated() const override { return Held().IsMigrated(); }
    void Dispose() { Held().Dispose(); }

private:
    Halvex::Player& Held() const {
        if (!_player)
            throw InvalidOperationError("The session has no player.");
        return *_player;
    }

    std::shared_ptr<Halvex::Player> _player;
};

class SessionAdapter final : public ISessionAdapter {
public:
    explicit SessionAdapter(std::shared_ptr<Halvex::Session> session) : _session(std::move(session)) {}

    bool IsAlive() const override { return _session->IsAlive(); }
    const Halvex::RemoteConfiguration& RemoteConfig() const override { return _session->RemoteConfig(); }
    void RegisterPlayer(Halvex::Session::NewSessionSuccessCallback onSuccess,
                        Halvex::Session::FailureCallback onFailure) override {
        _session->RegisterPlayer(std::move(onSuccess), std::move(onFailure));
    }
    void Login(const Halvex::NetworkCredentials& credentials, Halvex::Session::NewSessionSuccessCallback onSuccess,
               Halvex::Session::FailureCallback onFailure) override {
        _session->Login(credentials, std::move(onSuccess), std::move(onFailure));
    }
    void Restore(Halvex::Session::NewSessionSuccessCallback onSuccess,
                 Halvex::Session::FailureCallback onFailure) override {
        _session->Restore(std::move(onSuccess), std::move(onFailure));
    }
    void Restore(const std::string& refreshToken, Halvex::Session::NewSessionSuccessCallback onSuccess,
                 Halvex::Session::FailureCallback onFailure) override {
        _session->Restore(refreshToken, std::move(onSuccess), std::move(onFailure));
    }
    void SetAttachRequestedCallback(Halvex::Session::AttachRequestedCallback callback) override {
        _session->SetAttachRequestedCallback(std::move(callback));
    }
    void Attach(std::string_view payload) override { _session->Attach(payload); }
    std::string GetEncodedAppEnv() const override { return _session->EncodedAppEnv(); }
    std::uint64_t GetSessionId() const override { return _session->SessionId(); }
    Halvex::AccessToken GetAccessToken() const override { return _session->GetAccessToken(); }
    std::string GetRefreshToken() const override { return _session->RefreshToken(); }
    std::unique_ptr<IPlayerAdapter> GetCurrentPlayer() const override {
        return std::make_unique<PlayerAdapter>(_session->GetCurrentPlayer());
    }
    void FindPlayers(Halvex::Session::IdType type, const std::vector<std::string>& ids,
                     Halvex::Session::FindPlayersSuccessCallback onSuccess,
                     Halvex::Session::FailureCallback onFailure) override {
        _session->FindPlayers(type, ids, std::move(onSuccess), std::move(onFailure));
    }
    void FindPlayer(const Halvex::NetworkCredentials& credentials, Halvex::Session::FindPlayerSuccessCallback onSuccess,
                    Halvex::Session::FailureCallback onFailure) override {
        _session->FindPlayer(credentials, std::move(onSuccess), std::move(onFailure));
    }
    void UpdateAccessToken(Halvex::Session::UpdateAccessTokenCallback onSuccess,
                           Halvex::Session::FailureCallback onFailure) override {
        _session->UpdateAccessToken(std::move(onSuccess), std::move(onFailure));
    }
    std::vector<std::string> GetRequestHeaders() const override { return _session->GetRequestHeaders(); }
    std::string GetAccessTokenString() const override { return _session->AccessTokenString(); }
    const Halvex::IdentitySessionParameters& GetParams() const override { return _session->Params(); }
    std::optional<std::string> GetAccountId() const override { return _session->GetAccountId(); }
    void SetProfileField(const std::string& name, const Json& value) override {
        _session->SetProfileField(name, value);
    }
    void SetProfileFields(const Json& fields) override { _session->SetProfileFields(fields); }
    void ClearProfileFields() override { _session->ClearProfileFields(); }
    std::int64_t GetTime() const override { return Halvex::Session::GetTime(); }
    std::string GetEnvironment(const Halvex::IdentitySessionParameters& parameters) const override {
        return Halvex::Session::GetEnvironment(parameters);
    }
    std::shared_ptr<Halvex::Session> GetAdapter() const override { return _session; }
    std::optional<Halvex::Session::FailureDetails> GetFailureDetails() const override {
        return _session->GetFailureDetails();
    }
    std::string GetProfileFieldsAsJsonString() const override { return _session->GetProfileFieldsAsJsonString(); }
    void Dispose() override { _session->Dispose(); }

    Task<std::string> FindPlayerAsync(const Halvex::NetworkCredentials& credentials) override {
        return SessionExtensions::FindPlayerAsync(*_session, credentials);
    }
    Task<Halvex::Session::OtherPlayers> FindPlayersAsync(Halvex::Session::IdType type,
                                                         const std::vector<std::string>& ids) override {
        return SessionExtensions::FindPlayersAsync(*_session, type, ids);
    }
    Task<bool> LoginAsync(const Halvex::NetworkCredentials& credentials) override {
        return SessionExtensions::LoginAsync(*_session, credentials);
    }
    Task<bool> RegisterPlayerAsync() override { return SessionExtensions::RegisterPlayerAsync(*_session); }
    Task<bool> RestoreAsync() override { return SessionExtensions::RestoreAsync(*_session); }
    Task<bool> RestoreAsync(const std::string& refreshToken) override {
        return SessionExtensions::RestoreAsync(*_session, refreshToken);
    }
    Task<Halvex::AccessToken> UpdateAccessTokenAsync() override {
        return SessionExtensions::UpdateAccessTokenAsync(*_session);
    }

private:
    std::shared_ptr<Halvex::Session> _session;
};

} // namespace Quorvane::Framework
