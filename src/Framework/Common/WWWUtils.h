// Builders of HTTP requests. Only SendSync sends. A body is bytes, which for a text are its UTF-8.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Http/HttpMessages.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::Framework::WWWUtils {

HttpRequest Get(std::string url);
HttpRequest Post(std::string url, std::string body);
HttpRequest Put(std::string url, std::string body);
HttpRequest Delete(std::string url, std::string body);
/// Adds the content type.
HttpRequest AsJson(HttpRequest request);

HttpRequest PostJson(std::string url, const auto& object) {
    return AsJson(Post(std::move(url), ToJsonText(object)));
}

HttpRequest PutJson(std::string url, const auto& object) {
    return AsJson(Put(std::move(url), ToJsonText(object)));
}

HttpRequest DeleteJson(std::string url, const auto& object) {
    return AsJson(Delete(std::move(url), ToJsonText(object)));
}

/// Holds up the frame, for no longer than the request's time-out and never more than a minute.
HttpResponse SendSync(HttpRequest request);

/// Both throw DataError for malformed JSON.
std::shared_ptr<const Json> DeserializeJsonResponse(const HttpResponse& response);

/// Nothing when the JSON does not fit a T.
template <class T>
std::optional<T> DeserializeJsonResponse(const HttpResponse& response) {
    const std::shared_ptr<const Json> document = DeserializeJsonResponse(response);
    try {
        return ReadValue<T>(JsonReader(*document));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace Quorvane::Framework::WWWUtils
