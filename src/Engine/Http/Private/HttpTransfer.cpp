/*
 * Takes one request through libcurl, from the check of its parts to the finished response. The
 * constructor validates and starts it. Pumping the connections then feeds body bytes to Receive
 * and reports the end to OnLibraryDone, which completes the response, fails it, or starts again at
 * a redirect's target. The transfer counts as running while it holds an easy handle, so each
 * ending goes through Abort. Streamed bytes wait in a buffer until Deliver is called outside the
 * library.
 */
#include "Engine/Http/Private/HttpTransfer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Math/Math.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quorvane::Detail {
namespace {

constexpr int MaxRedirects = 8;
constexpr long SilenceSeconds = 30;
constexpr long BufferSize = 256 << 10; // Large, because the socket is read only once a frame.

bool IsToken(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed or not: they are negative in the one case and
    // above 0x7F in the other.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F && c != ':'; });
}

/// A line break in any of these would let its author write headers of their own.
bool IsWellFormed(const HttpRequest& request) {
    return IsToken(request.method) && std::ranges::all_of(request.headers, [](const auto& header) {
               // The length 3 is spelled out because the zero byte in the set would otherwise end
               // it.
               return IsToken(header.first) && header.second.find_first_of("\r\n\0", 0, 3) == std::string::npos;
           });
}

bool IsWebAddress(const std::optional<Url>& url) {
    return url && !url->host.empty() && (url->scheme == "http" || url->scheme == "https");
}

bool IsSuccessStatus(int status) {
    return status >= 200 && status < 300;
}

std::optional<std::uint64_t> ParseSize(std::string_view text) {
    const std::optional<std::int64_t> size = ParseInteger<std::int64_t>(text);
    // An empty optional compares as less than 0, so text that is no number ends in nothing, just
    // like a negative one.
    return size >= 0 ? std::optional<std::uint64_t>(*size) : std::nullopt;
}

/// Reads "bytes 100-199/200".
std::optional<HttpChunk> ParseContentRange(std::string_view text) {
    constexpr std::string_view Unit = "bytes ";
    if (!text.starts_with(Unit))
        return std::nullopt;
    text.remove_prefix(Unit.size());
    // From "100-199/200" this takes 100 as the offset, and below 200 as the total. The last
    // position, 199, is not read. An unknown total, written "*", leaves only the total empty.
    const std::optional<std::uint64_t> offset = ParseSize(text.substr(0, text.find('-')));
    if (!offset)
        return std::nullopt;
    return HttpChunk{.offset = *offset, .total = ParseSize(text.substr(text.find('/') + 1))};
}

} // namespace

HttpConnections::HttpConnections() : _multi(nullptr, curl_multi_cleanup) {
    // A static local is initialised once, even if several threads get here together, as blocking
    // requests may. The outcome is kept, so after a failure every later construction throws too.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized == CURLE_OK)
        _multi.reset(curl_multi_init());
    if (!_multi)
        throw InvalidOperationError("The HTTP library failed to start.");
}

void HttpConnections::Pump() {
    int count = 0;
    curl_multi_perform(Native(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Native(), &count)) {
        void* transfer = nullptr;
        // The pointer is the `this` that Configure stored, so a transfer must stay at its address
        // while its handle is in the set. The result is passed by value, because OnLibraryDone may
        // remove the handle, which invalidates the message. A redirect started here moves on with
        // the next pump.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->OnLibraryDone(message->data.result);
    }
}

void HttpConnections::Wait() {
    // Returns after 100 ms at the latest, and sleeps even when there is no socket to watch, so a
    // loop around it does not spin.
    curl_multi_poll(Native(), nullptr, 0, 100, nullptr);
}

HttpTransfer::HttpTransfer(std::shared_ptr<HttpConnections> connections, HttpRequest request)
    : _connections(std::move(connections)), _request(std::move(request)) {
    const std::optional<Url> url = Url::Parse(_request.url);
    // A refused request never gets a handle, so IsDone holds at once and the response already
    // tells why.
    if (!IsWebAddress(url)) {
        Fail(HttpResult::InvalidRequest, "The address is not an http or https URL");
    } else if (!IsWellFormed(_request)) {
        Fail(HttpResult::InvalidRequest, "The method or a header is malformed");
    } else {
        _url = *url;
        Start();
    }
}

void HttpTransfer::Start() {
    // Runs again for each redirect, so what belongs to a single answer is reset here, while
    // `_redirects` and `_started` carry on over the whole exchange.
    _response = {};
    _hasHead = false;
    _received = 0;
    _easy.reset(curl_easy_init());
    Configure();
    ConfigureMessage();
    if (const CURLMcode code = curl_multi_add_handle(_connections->Native(), _easy.get()); code != CURLM_OK)
        Fail(HttpResult::ConnectionError, curl_multi_strerror(code));
}

void HttpTransfer::Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) -> std::size_t {
            // The error value makes libcurl end the transfer with CURLE_WRITE_ERROR, which
            // OnLibraryDone then interprets.
            return static_cast<HttpTransfer*>(self)->Receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
        });
    set(CURLOPT_BUFFERSIZE, BufferSize);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Else an abort waits for a name look-up that hangs.

    set(CURLOPT_URL, _url.text.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty string switches proxies off, including those named in environment variables.
    if (_url.IsLoopback())
        set(CURLOPT_PROXY, "");

    if (_request.timeout > 0) {
        // Time spent on earlier redirects counts: with a time-out of 30 and 12.5 seconds gone,
        // 17500 ms are left. The result is at least 1, since libcurl takes 0 as no limit.
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - _started;
        set(CURLOPT_TIMEOUT_MS, std::max<long>(1, SaturatingCast<int>((_request.timeout - spent.count()) * 1000)));
    } else {
        set(CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
        set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
}

void HttpTransfer::ConfigureMessage() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
    const std::string& method = _request.method;
    const bool hasBody = !_request.body.empty() || method == "POST" || method == "PUT";
    set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // libcurl keeps only a pointer to the body, so `_request.body` must stay unchanged until the
    // handle is gone. An empty POST or PUT takes the body branch too, and so announces a length of
    // 0.
    if (method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.rangeStart > 0)
        set(CURLOPT_RANGE, fmt::format("{}-", _request.rangeStart).c_str());

    curl_slist* list = curl_slist_append(nullptr, "Expect:"); // Spares a large body a round trip.
    bool needsType = hasBody;
    for (const auto& [name, value] : _request.headers) {
        // For libcurl "Name:" means to leave a header out; "Name;" sends it with an empty value.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
        needsType = needsType && !Strings::EqualsIgnoringCase(name, "Content-Type");
    }
    if (needsType)
        list = curl_slist_append(list, "Content-Type: application/octet-stream");
    // The list is not copied by libcurl, so a member keeps it for as long as the handle may read
    // it.
    _headerList.reset(list);
    set(CURLOPT_HTTPHEADER, list);
}

void HttpTransfer::Abort() {
    // The handle has to leave the set before it is freed. Without a handle nothing happens, so
    // repeated calls do no harm.
    if (_easy)
        curl_multi_remove_handle(_connections->Native(), _easy.get());
    _easy.reset();
}

void HttpTransfer::Fail(HttpResult result, std::string error) {
    Abort();
    // Replaces the whole response: status, headers and any partial body are dropped.
    _response = {.result = result, .error = std::move(error)};
}

bool HttpTransfer::ReadHead() {
    // Reads the head once per answer: at the first body bytes, or from OnLibraryDone if no body
    // came.
    if (std::exchange(_hasHead, true))
        return true;
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
        _response.headers.emplace_back(header->name, header->value);

    // The body of a redirect or an error goes into the response even when `onChunk` is set.
    _isStreamed = _request.onChunk && IsSuccessStatus(_response.status);
    if (status != 206) {
        _nextChunk = {.total = ParseSize(_response.Header("Content-Length").value_or(""))};
        return true;
    }
    const std::optional<HttpChunk> range = ParseContentRange(_response.Header("Content-Range").value_or(""));
    _nextChunk = range.value_or(HttpChunk{});
    // A partial answer must start exactly where asked. For a `rangeStart` of 500, "bytes
    // 500-999/1000" passes, while "bytes 0-999/1000" or a missing header ends the transfer.
    return range && range->offset == _request.rangeStart;
}

bool HttpTransfer::Receive(std::string_view bytes) {
    if (!ReadHead())
        return false;
    // Counted before the check, so that the excess is still visible in OnLibraryDone. A body of
    // exactly the maximum passes.
    _received += bytes.size();
    if (_received > _request.maxResponseSize)
        return false;
    (_isStreamed ? _undelivered : _response.body) += bytes;
    return true;
}

void HttpTransfer::Deliver() {
    if (_undelivered.empty())
        return;
    // The buffer is emptied and the offset moved on before the callback runs, so an exception from
    // it cannot cause the same bytes to be delivered twice. The local string keeps the view valid
    // during the call.
    const std::string bytes = std::exchange(_undelivered, {});
    const HttpChunk chunk{bytes, _nextChunk.offset, _nextChunk.total};
    _nextChunk.offset += bytes.size();
    _request.onChunk(chunk);
}

void HttpTransfer::OnLibraryDone(CURLcode code) {
    // Must come first: a body that is too large also arrives as a write error, which the next
    // check would take for a wrong range.
    if (_received > _request.maxResponseSize)
        return Fail(HttpResult::TooLarge, fmt::format("The answer exceeds {} bytes", _request.maxResponseSize));
    if (code == CURLE_WRITE_ERROR || (code == CURLE_OK && !ReadHead()))
        return Fail(HttpResult::ConnectionError, "The server sent a range that was not asked for");
    if (code != CURLE_OK) {
        return Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError,
                    curl_easy_strerror(code));
    }

    const char* location = nullptr;
    // Set only for a redirect that libcurl did not follow, and already made absolute. The text
    // belongs to the handle; Redirect gets a copy, which outlives Abort.
    curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (location)
        return Redirect(location);

    Abort();
    _response.result = IsSuccessStatus(_response.status) ? HttpResult::Success : HttpResult::ErrorStatus;
    if (!_response.IsSuccess())
        _response.error = fmt::format("HTTP {}", _response.status);
}

// The library could follow redirects itself, but would hand our headers, tokens among them, to any server.
void HttpTransfer::Redirect(const std::string& location) {
    const std::optional<Url> target = Url::Parse(location);
    // Eight redirects are followed; the ninth fails.
    if (++_redirects > MaxRedirects)
        return Fail(HttpResult::ConnectionError, "Too many redirects");
    if (!IsWebAddress(target) || (_url.scheme == "https" && target->scheme != "https"))
        return Fail(HttpResult::ConnectionError, "A redirect leads to an unsafe address");

    Abort();
    // 307 and 308 keep method and body. 303 turns everything but HEAD into GET, while 301 and 302
    // do so only for POST, so a PUT stays a PUT.
    const bool keepsMethod = _response.status >= 307 || (_response.status != 303 && _request.method != "POST");
    if (!keepsMethod && _request.method != "HEAD") {
        _request.method = "GET";
        _request.body.clear();
    }
    // Checked after the body may have been dropped: a POST answered with 302 goes on to another
    // server as a GET, but one answered with 307 fails if it has a body. A change of scheme or
    // port alone also counts as another server.
    if (std::tie(target->scheme, target->host, target->port) != std::tie(_url.scheme, _url.host, _url.port)) {
        if (!_request.body.empty())
            return Fail(HttpResult::ConnectionError, "A redirect would send the body to another server");
        _request.headers.clear();
    }
    _url = *target;
    Start();
}

} // namespace Quorvane::Detail
