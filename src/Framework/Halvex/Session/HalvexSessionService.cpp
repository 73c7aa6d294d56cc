#include "Framework/Halvex/Session/HalvexSessionService.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Combinators.h"
#include "Framework/Common/ExponentialBackoffHandler.h"
#include "Framework/Common/TaskExtensions.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

using Halvex::Session;

constexpr std::string_view Tag = "HalvexSessionService";
constexpr std::string_view LocalIdPrefix = "Local-";

constexpr std::string_view AccountIdKey = "Quorvane.Framework.Halvex.Session.AccountId";
constexpr std::string_view LastUserIdKey = "LastUserId";
constexpr std::string_view LastCustomerIdKey = "LastCustomerId";
constexpr std::string_view PreviousCustomerIdKey = "PreviousCustomerId";
constexpr std::string_view SessionCountKey = "HalvexSessionCount";

void Debug(std::string_view message) {
    OrbinLog::Log(Tag, message);
}

std::string_view TextOf(bool value) {
    return value ? "True" : "False";
}

bool IsPlainName(const std::string& name) {
    return StaysInside(name) && name != "." && name.find_first_of("/\\") == std::string::npos;
}

/// Gives the failure's code, if any. Its waiter resumes inside the callback, while the session has the details.
template <class Start>
Task<std::optional<Session::ErrorCode>> FailureOf(Start start) {
    const CompletionSource<std::optional<Session::ErrorCode>> outcome;
    start([outcome] { outcome.TrySetResult(std::nullopt); },
          [outcome](Session::ErrorCode code) { outcome.TrySetResult(code); });
    return outcome.Wait();
}

} // namespace

Task<> HalvexSessionService::PreLoadInitAsync() {
    // A login that is under way needs its session, and its success is as good as another.
    while (_handler.IsLoginInProgress()) {
        co_await NextFrame();
        if (_handler.IsLoggedIn())
            co_return;
    }
    CreateSession();
    if (HasInternetReachability())
        co_await DoLogin();
}

void HalvexSessionService::Dispose() {
    _isReady = false;
    if (const auto session = std::exchange(_session, nullptr))
        session->Dispose();
    _disposal.Renew();
}

Task<> HalvexSessionService::RetryLogin(bool force, bool forceFetchAssets) {
    if (force)
        _handler.SetIsLoggedIn(false);
    const bool loggedIn = _handler.IsSessionLoggedIn();
    if (_handler.IsLoginInProgress() || (loggedIn && !forceFetchAssets))
        return CompletedTask();
    Debug(loggedIn ? "RetryLogin - already logged in - fetching assets retry" : "RetryLogin");
    if (_isReady || !_session) // A session logs in only once.
        CreateSession();
    return DoLogin();
}

std::shared_ptr<ISessionAdapter> HalvexSessionService::Get() const {
    if (!_session)
        throw InvalidOperationError("There is no backend session.");
    return _session;
}

Task<std::shared_ptr<ISessionAdapter>> HalvexSessionService::GetAsync() {
    if (!_isReady) {
        OrbinLog::LogError(Tag, "Halvex session is null. Creating new instance!");
        co_await PreLoadInitAsync();
    }
    co_return Get();
}

std::string HalvexSessionService::GetHalvexAccountId() const {
    const std::optional<std::string> live = IsAlive() ? _session->GetAccountId() : std::nullopt;
    return live ? *live : _preferences.GetString(AccountIdKey);
}

bool HalvexSessionService::HasInternetReachability() const {
    return _application.IsNetworkReachable();
}

DateTime HalvexSessionService::GetBannedUntil() const {
    if (!_isPlayerBanned)
        OrbinLog::LogWarning(Tag, "Player is not banned!");
    return _bannedUntil;
}

void HalvexSessionService::SetIsLoggedIn(bool loggedIn) {
    _handler.SetIsLoggedIn(loggedIn);
}

void HalvexSessionService::CreateSession() {
    _isReady = false;
    _handler.SetIsLoggedIn(false);
    _session = _factory.Create(_settings);
}

Task<> HalvexSessionService::TryToRestoreSession() {
    const bool restorable = Session::HasRestorableSession(Get()->GetParams());
    co_await TaskExtensions::DebugTimer(restorable ? Restore(Get()) : Register(Get()), "OrbinFrameworkInitialization",
                                        restorable ? "RestoreSession" : "RegisterSession");
}

std::string HalvexSessionService::CurrentUserId() {
    std::string id = _preferences.GetString(LastUserIdKey);
    if (id.empty()) {
        id = std::string(LocalIdPrefix) + NewUuid();
        _preferences.SetString(LastUserIdKey, id);
        _preferences.Save();
    }
    return id;
}

Task<> HalvexSessionService::DoLogin() {
    Debug("Starting Halvex DoLogin");
    if (_handler.IsLoginInProgress()) {
        Debug("Trying to DoLogin multiple times! Abort!");
        co_return;
    }
    {
        _handler.SetIsLoginInProgress(true);
        const ScopeExit finish([this] { _handler.SetIsLoginInProgress(false); });
        Debug(fmt::format("Has restorable session: {0}", TextOf(Session::HasRestorableSession(_session->GetParams()))));
        ExponentialBackoffHandler backoff({.delays = {1, 3, 5, 10, 30, 60}});
        co_await WhenAny(backoff.ExecuteWithBackoff([this] { return TryToRestoreSession(); }, "HalvexSessionRestore"),
                         WhenCancelled(_disposal.Token()));
        if (_isReady && _handler.IsSessionLoggedIn()) {
            RecordLogin();
            Debug(fmt::format("Session logged in. AccountId: {}\nSession hash: {}", GetHalvexAccountId(),
                              static_cast<int>(std::hash<const void*>()(_session.get()))));
        }
    }
    Debug(fmt::format("Login Finished, logged in: {}", TextOf(_handler.IsLoggedIn())));
}

Task<> HalvexSessionService::Restore(std::shared_ptr<ISessionAdapter> session) {
    const auto failure = co_await FailureOf([&](auto... callbacks) { session->Restore(callbacks...); });
    if (!failure) {
        Debug("Halvex.Session successfully initialized. Player restored");
        co_return OnLoggedIn(session);
    }
    NoteBan(*failure, *session);
    Debug("Failed to initialize Session, restore failed: " + EnumName(*failure));
    // Registering replaces the refresh token, so a bad minute at the backend must not lead to it.
    const auto details = session->GetFailureDetails();
    if (failure != ErrorCode::ErrorOtherReason || (details && details->IsTemporary()))
        throw Error("RestoreSession failed with error: " + EnumName(*failure));
    co_await Register(session);
}

Task<> HalvexSessionService::Register(std::shared_ptr<ISessionAdapter> session) {
    const auto failure = co_await FailureOf([&](auto... callbacks) { session->RegisterPlayer(callbacks...); });
    if (!failure) {
        Debug("Halvex.Session successfully initialized. Player registered.");
        co_return OnLoggedIn(session);
    }
    NoteBan(*failure, *session);
    Debug("Failed to init Session, unable to register player: " + EnumName(*failure));
    throw Error("RegisterPlayer failed with error: " + EnumName(*failure));
}

void HalvexSessionService::OnLoggedIn(std::shared_ptr<ISessionAdapter> session) {
    _session = std::move(session); // Another may have been created while this one waited for its answer.
    _isReady = true;
    if (std::exchange(_isPlayerBanned, false)) {
        _bannedUntil = DateTime::min();
        Debug("Player ban removed.");
    }
    _preferences.SetString(AccountIdKey, _session->GetAccountId().value_or(""));
    _handler.SetIsLoggedIn(true);
}

void HalvexSessionService::NoteBan(ErrorCode code, const ISessionAdapter& session) {
    if (code != ErrorCode::ErrorBanned)
        return;
    if (const auto details = session.GetFailureDetails())
        _bannedUntil = details->bannedUntil;
    _isPlayerBanned = true;
    OrbinLog::LogWarning(Tag, "Player Banned!");
}

void HalvexSessionService::RecordLogin() {
    const std::string accountId = GetHalvexAccountId();
    Debug(fmt::format("Halvex login to account {}, local current user is {}", accountId, CurrentUserId()));
    if (accountId.empty())
        return OrbinLog::LogWarning(Tag, "Invalid state: Halvex logged in but account Id is empty!");
    MoveLocalUserData(accountId);

    const std::string customerId = _session->GetCurrentPlayer()->GetCustomerId();
    if (const std::string last = _preferences.GetString(LastCustomerIdKey); !last.empty() && last != customerId) {
        Debug(fmt::format("Account switched from {} to {}", last, customerId));
        _preferences.SetString(PreviousCustomerIdKey, last);
    }
    _preferences.SetString(LastUserIdKey, accountId);
    _preferences.SetString(LastCustomerIdKey, customerId);
    _preferences.Increment(SessionCountKey);
    _preferences.Save();
}

void HalvexSessionService::MoveLocalUserData(const std::string& accountId) {
    const std::string userId = CurrentUserId();
    if (!userId.starts_with(LocalIdPrefix) || !IsPlainName(userId) || !IsPlainName(accountId) ||
        _application.DataFolder().empty())
        return;
    std::error_code ignored;
    if (const std::filesystem::path destination = PersistentUserRoot() / accountId; !exists(destination, ignored))
        rename(PersistentUserRoot() / userId, destination, ignored);
}

std::filesystem::path HalvexSessionService::PersistentUserRoot() const {
    return _application.DataFolder() / "users";
}

} // namespace Quorvane::Framework
