/*
 * Asks the backend to erase the player's data, to report how far that is, or to cancel it. Each
 * operation checks its callbacks, sends a request without a body and lets Succeeded sort out
 * failures, so that one of the two callbacks gets the outcome. Where a record is expected,
 * ParseErasure turns the JSON into an Erasure.
 */
#include "HalvexClient/Privacy/Eraser.h"

#include "Engine/Core/Log.h"
#include "HalvexClient/Analytics/Analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum Erasure::ErasureState;

constexpr int NotFound = 404;

// The match is exact and case-sensitive. A state not in the table is no error but reads as
// StateNotScheduled.
Erasure::ErasureState StateOf(const std::string& text) {
    static const std::map<std::string, Erasure::ErasureState, std::less<>> States{{"SCHEDULED", StateScheduled},
                                                                                  {"IN_PROGRESS", StateInProgress},
                                                                                  {"SUCCEEDED", StateSucceeded},
                                                                                  {"FAILED", StateFailed}};
    const auto found = States.find(text);
    return found == States.end() ? StateNotScheduled : found->second;
}

std::int64_t SecondsOf(const JsonReader& record, std::string_view name) {
    // Milliseconds to whole seconds, with the rest cut off: 1700000001999 becomes 1700000001.
    return record.Member(name).AsInteger(INT64_MIN, INT64_MAX) / 1000;
}

Request ErasureRequest(std::string endpoint, std::string method) {
    return {"erasure", "1", std::move(endpoint), "", std::move(method)};
}

// Marks the attempt, not its outcome: the callers log without waiting for the backend's answer.
void LogEvent(std::string_view event) {
    Analytics::LogStatic("gdpr_api", {{"gdpr_event", std::string(event)}});
}

} // namespace

std::string Erasure::ToString() const {
    return fmt::format("State: {0}, Created: {1}, LastModified: {2}, ScheduledErasure: {3}", EnumName(state), created,
                       lastModified, scheduledErasure);
}

// The try spans the whole body, so bad JSON, a missing member and a wrong kind all leave with the
// same message. RequestErasure passes it on as "Parse error: Malformed payload".
Erasure ParseErasure(std::string_view text) try {
    const auto document = JSON::Parse(text);
    const JsonReader record(*document);
    return {StateOf(record.Member("state").AsString()), SecondsOf(record, "created"), SecondsOf(record, "lastModified"),
            SecondsOf(record, "scheduledErasure")};
} catch (const DataError&) {
    throw DataError("Malformed payload");
}

void Eraser::RequestErasure(SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    LogEvent("erasure_requested");
    // The lambda copies both callbacks, as the answer comes after this call has returned.
    Send(ErasureRequest("player/erase", "PUT"), [=](Response& response) {
        if (!Succeeded(response, onError, {200, 204}))
            return;
        Erasure erasure;
        try {
            erasure = ParseErasure(response.body);
        } catch (const DataError& error) {
            return onError(ErrorCode::OtherError, std::string("Parse error: ") + error.what());
        }
        // Called outside the try, so that a DataError thrown by the callback itself is not
        // reported as a parse error.
        onSuccess(erasure);
    });
}

void Eraser::GetErasureState(SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    Send(ErasureRequest("player", "GET"), [=](Response& response) {
        // Must come before Succeeded, which would report a 404 as OtherError. Here it means that
        // there is no erasure on record.
        if (response.status == NotFound)
            return onSuccess(Erasure{});
        if (!Succeeded(response, onError, {200}))
            return;
        Erasure erasure;
        try {
            erasure = ParseErasure(response.body);
        } catch (const DataError&) {
            return onError(ErrorCode::OtherError, "Parse error");
        }
        onSuccess(erasure);
    });
}

void Eraser::CancelErasure(CancelSuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, onError);
    Send(ErasureRequest("player/cancel", "PUT"), [=](Response& response) {
        // The body is not read, so an empty 204 is as good as a 200.
        if (Succeeded(response, onError, {200, 204}))
            onSuccess();
    });
    LogEvent("erasure_canceled");
}

bool Eraser::Succeeded(const Response& response, const ErrorCallback& onError, std::initializer_list<int> statuses) {
    if (std::ranges::find(statuses, response.status) != statuses.end())
        return true;
    // Tested before IsAnswered, so that the end of the session is not taken for a network failure.
    // An answer with an unlisted status, such as 500, gives OtherError with the body as its
    // message; no answer at all gives NetworkError.
    if (response.sessionDisposed) {
        LogError("[Eraser] Can't perform request - session was disposed!");
        onError(ErrorCode::OtherError, response.error);
    } else if (response.IsAnswered()) {
        onError(ErrorCode::OtherError, response.body);
    } else {
        onError(ErrorCode::NetworkError, response.error);
    }
    return false;
}

} // namespace Quorvane::Veltra::Halvex
