#include "HalvexClient/Analytics/Analytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Session/Session.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <ranges>
#include <set>

namespace Quorvane::Veltra::Halvex {
namespace {

constexpr std::string_view QueueKey = "Halvex.Analytics.Queue";
/// Some thousand ordinary events. Past it the oldest are dropped.
constexpr std::size_t MaxQueuedBytes = 256 << 10;
constexpr std::size_t MaxBatch = 100;
/// Seconds in which a burst of events gathers into one request.
constexpr double BatchDelay = 2;
constexpr std::array<double, 5> RetryDelays{5, 15, 30, 60, 120};
constexpr int BadRequest = 400;

struct QueuedEvent {
    std::string id;
    /// The whole event as JSON text.
    std::string text;
};

/// One for each engine. It reaches the disk through the preferences, in the library's next update, so however many
/// events a frame logs the queue is written once.
struct EventQueue {
    bool loaded = false;
    bool writePosted = false;
    std::deque<QueuedEvent> events;
    std::size_t bytes = 0;
    /// Empty while nobody sends.
    Handle<Analytics> uploader;
    Handle<Analytics> last;

    /// False, and nothing changes, for an event larger than the whole bound: the backlog does not go for it.
    [[nodiscard]] bool Add(QueuedEvent event) {
        if (event.text.size() > MaxQueuedBytes)
            return false;
        Push(std::move(event));
        Changed();
        return true;
    }

    void Push(QueuedEvent event) {
        bytes += event.text.size();
        events.push_back(std::move(event));
        while (bytes > MaxQueuedBytes) {
            bytes -= events.front().text.size();
            events.pop_front();
        }
    }

    void Remove(const std::set<std::string>& ids) {
        std::erase_if(events, [&](const QueuedEvent& event) {
            const bool sent = ids.contains(event.id);
            bytes -= sent ? event.text.size() : 0;
            return sent;
        });
        Changed();
    }

    /// The JSON text of an array of the oldest `count` events.
    std::string ArrayText(std::size_t count) const {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i)
            text += (i == 0 ? "" : ",") + events[i].text;
        return text + "]";
    }

    void Changed() {
        if (!std::exchange(writePosted, true))
            Application::Post([] { Write(); });
    }

    static void Write() {
        EventQueue& queue = Runtime::Current().Local<EventQueue>();
        queue.writePosted = false;
        Preferences::Current().SetString(QueueKey, queue.ArrayText(queue.events.size()));
    }
};

std::deque<QueuedEvent> ReadSavedEvents() {
    std::deque<QueuedEvent> events;
    try {
        const auto saved = ParseJsonDocument(Preferences::Current().GetString(QueueKey, "[]"));
        for (const JsonReader& event : JsonReader(*saved).Elements())
            events.push_back({event.Member("id").AsString(), ToJsonText(event.Document())});
    } catch (const DataError&) {
        LogWarning("The saved analytics events are unreadable, and are dropped.");
        return {};
    }
    return events;
}

EventQueue& Queue() {
    EventQueue& queue = Runtime::Current().Local<EventQueue>();
    if (!std::exchange(queue.loaded, true)) {
        for (QueuedEvent& event : ReadSavedEvents())
            queue.Push(std::move(event));
    }
    return queue;
}

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    const DateTime now = Runtime::Current().GetTime().UtcNow();
    return duration_cast<milliseconds>(now.time_since_epoch()).count();
}

} // namespace

Analytics::Analytics(std::shared_ptr<Session> session) : HalvexService(std::move(session)) {
    Queue().last = Handle(this);
    StartUpload(); // What an earlier object or run left.
}

void Analytics::Log(const std::string& eventName, const Json& parameters) {
    Require();
    const std::string id = NewUuid();
    const Json event{{"id", id},
                     {"name", eventName},
                     {"time", UnixMilliseconds()},
                     {"parameters", parameters.is_object() ? parameters : Json::object()}};
    std::string text = ToJsonText(event);
    const std::size_t size = text.size();
    if (!Queue().Add({id, std::move(text)}))
        return LogWarning(fmt::format("The analytics event {} takes {} bytes, more than the {} that may wait for the "
                                      "backend, and is dropped.",
                                      eventName, size, MaxQueuedBytes));
    StartUpload();
}

void Analytics::LogStatic(const std::string& eventName, const Json& parameters) {
    if (const Handle<Analytics>& last = Queue().last)
        last->Log(eventName, parameters);
}

void Analytics::LogPostInstallEvent(const std::string& eventName) {
    Log("attribution_info", Json{{"event", eventName}});
}

void Analytics::StartUpload() {
    EventQueue& queue = Queue();
    // One whose session has ended stops at its next turn, and must not hold back the events until then.
    if ((queue.uploader && queue.uploader->GetSession()) || queue.events.empty())
        return;
    queue.uploader = Handle(this);
    Upload().Detach();
}

// Sends the oldest events until none are left, one request at a time. An event that was sent but whose answer was lost
// goes again: the backend knows it by its id.
Task<> Analytics::Upload() {
    std::size_t failures = 0;
    co_await UnscaledDelay(BatchDelay);
    while (!Queue().events.empty() && GetSession()) {
        const EventQueue& queue = Queue();
        const std::size_t count = std::min(queue.events.size(), MaxBatch);
        std::set<std::string> ids;
        std::ranges::transform(queue.events | std::views::take(count), std::inserter(ids, ids.end()), &QueuedEvent::id);
        Response response; // Unanswered, until the session has a token.
        if (!GetSession()->AccessTokenString().empty())
            response = co_await Send({"analytics", "1", "events", R"({"events":)" + queue.ArrayText(count) + "}"});
        if (response.sessionDisposed)
            break;
        if (response.IsSuccess() || response.status == BadRequest) {
            if (!response.IsSuccess())
                LogWarning("The backend cannot read a batch of analytics events, which are dropped.");
            Queue().Remove(ids);
            failures = 0;
            continue;
        }
        co_await UnscaledDelay(RetryDelays.at(std::min(failures++, RetryDelays.size() - 1)));
    }
    if (Queue().uploader == Handle(this))
        Queue().uploader = {}; // Another object, on a live session, may take over.
}

} // namespace Quorvane::Veltra::Halvex
