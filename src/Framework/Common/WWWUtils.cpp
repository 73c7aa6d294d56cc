/*
 * Fills in request values for the caller to adjust and send, and parses the JSON of what comes
 * back.
 */
#include "Framework/Common/WWWUtils.h"

#include "Engine/Http/HttpClient.h"

namespace Quorvane::Framework::WWWUtils {

HttpRequest Get(std::string url) {
    // The method is not set, so it stays at the default of HttpRequest.
    return {.url = std::move(url)};
}

HttpRequest Post(std::string url, std::string body) {
    return {.url = std::move(url), .method = "POST", .body = std::move(body)};
}

HttpRequest Put(std::string url, std::string body) {
    return {.url = std::move(url), .method = "PUT", .body = std::move(body)};
}

HttpRequest Delete(std::string url, std::string body) {
    return {.url = std::move(url), .method = "DELETE", .body = std::move(body)};
}

HttpRequest AsJson(HttpRequest request) {
    // Appends without looking for an existing content type, so applying it twice leaves two
    // headers.
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

HttpResponse SendSync(HttpRequest request) {
    // The calling thread waits here until the response is there.
    return HttpClient::SendBlocking(std::move(request));
}

std::shared_ptr<const Json> DeserializeJsonResponse(const HttpResponse& response) {
    // Only the body is looked at. A caller who cares about the status has to check it first.
    return ParseJsonDocument(response.body);
}

} // namespace Quorvane::Framework::WWWUtils
