// What is asked of a server, and what came of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpResult {
    Success,         ///< A whole answer with a status of 200 to 299.
    ErrorStatus,     ///< A whole answer with another status.
    ConnectionError, ///< No answer or half of one, an untrusted certificate, a redirect that may not be followed.
    TimedOut,
    TooLarge,
    InvalidRequest, ///< Nothing was sent: not an http or https URL, or a malformed method or header.
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0; ///< 0 unless a whole answer came.
    HttpHeaders headers;
    std::string body;
    std::string error; ///< Empty on success. Holds no header, path or query, so it is safe to log.

    bool IsSuccess() const { return result == HttpResult::Success; }
    bool IsAnswered() const { return IsSuccess() || result == HttpResult::ErrorStatus; }
    /// The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A piece of a streamed body.
struct HttpChunk {
    std::string_view bytes;
    /// Where the piece belongs in the whole resource. The first lies at 0 if the server ignored `rangeStart`.
    std::uint64_t offset = 0;
    /// The size of the whole resource, if the server told.
    std::optional<std::uint64_t> total;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Not passed on when a redirect leads to another server.
    HttpHeaders headers{};
    std::string body{};

    /// Real seconds for the whole exchange. 0 lets it run as long as no half minute passes in silence.
    float timeout = 30;
    /// Bytes of body, streamed or not.
    std::uint64_t maxResponseSize = 16 << 20;
    /// Asks for the resource from this byte on.
    std::uint64_t rangeStart = 0;
    /// When set, the body of a successful answer goes here as it arrives, and not into the response.
    std::function<void(const HttpChunk&)> onChunk{};
};

} // namespace Quorvane
