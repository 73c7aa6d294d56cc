// What is asked of one of the backend's services, and what came of it.
#pragma once

#include "Engine/Http/HttpMessages.h"
#include "Engine/Serialization/JsonReader.h"
#include "HalvexClient/Core/Identity.h"

namespace Quorvane::Veltra::Halvex {

struct Request {
    std::string service;
    std::string version;
    /// Whatever it holds from outside has gone through EscapeUrlPart.
    std::string endpoint;
    /// JSON text, if any.
    std::string body{};
    std::string method = "POST";
    /// Whether the address names the app.
    bool withApp = true;
    /// Whether it carries the session's headers.
    bool asSession = true;

    /// Throws InvalidOperationError when the service, the version or the endpoint is missing.
    std::string Address(const IdentitySessionParameters& parameters) const;
};

struct Response : HttpResponse {
    /// The session ended before an answer came.
    bool sessionDisposed = false;

    /// Hands the JSON body to `read`. False when it is no JSON or `read` throws DataError; `error` then says why.
    bool Read(const std::function<void(const JsonReader&)>& read);

    /// A family's own code for this failure.
    template <class Code>
    Code ErrorCode(std::initializer_list<std::pair<int, Code>> byStatus, Code unanswered, Code other) const {
        for (const auto& [listed, code] : byStatus) {
            if (listed == status)
                return code;
        }
        return IsAnswered() || sessionDisposed ? other : unanswered;
    }
};

namespace JSON {
/// Look into the result with a JsonReader. Throws DataError for malformed text.
inline std::shared_ptr<const Json> Parse(std::string_view text) {
    return ParseJsonDocument(text);
}
} // namespace JSON

} // namespace Quorvane::Veltra::Halvex
