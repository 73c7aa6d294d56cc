// A call to a game server, as the game describes it: where it goes, how, with what body, and what came of it.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Framework::SignIn {

enum class HttpRequestType { GET = 0, POST = 1, DELETE = 2 };

enum class GameRequestError {
    NoError = 0,
    HalvexError = 1,
    NotLoggedInError = 2,
    HttpError = 3,
    TimeoutError = 4,
    ServerError = 5,
    NotInitError = 6,
    NetworkError = 7
};

/// Whether a failure ends the request (the optional kinds) or sends it through the login once more.
enum class RequestType { Optional = 0, Mandatory = 1, Wallet = 2, WalletOptional = 3 };

/// What the gate needs of a request, whatever its response.
class ServerRequest {
public:
    virtual ~ServerRequest() = default;

    virtual void SetErrorCode(GameRequestError code, std::string message) {
        ErrorCode = code;
        ErrorMessage = std::move(message);
    }
    virtual void PreparePostData(const std::string& /*nickname*/, std::int64_t /*seed*/) {}

    /// Instead of the default server, when not empty.
    std::string OverrideServerUrl;
    std::string Url;
    std::string PostData;
    HttpRequestType Type = HttpRequestType::GET;
    GameRequestError ErrorCode = GameRequestError::NoError;
    std::string ErrorMessage;
};

template <class T>
class RequestBase : public ServerRequest {
public:
    virtual void SetResponseData(T response) { Response = std::move(response); }

    T Response{};
};

struct PlayerPublicStateResponse {
    std::string PlayerName;
};

class RequestPublicPlayerProgress final : public RequestBase<PlayerPublicStateResponse> {
public:
    explicit RequestPublicPlayerProgress(const std::string& playerId) {
        Url = "player/" + playerId + "/public";
        Type = HttpRequestType::GET;
    }
};

} // namespace Quorvane::Framework::SignIn
