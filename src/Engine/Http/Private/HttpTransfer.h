// One request on its way through libcurl. None of the caller's code runs inside the library, where it could not
// safely start or abort a transfer: data is gathered there, and handed on by `Deliver`.
#pragma once

#include "Engine/Http/HttpMessages.h"
#include "Engine/Http/Url.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace Quorvane::Detail {

/// The connections that a set of transfers shares.
class HttpConnections {
public:
    HttpConnections();

    /// Moves every transfer on as far as it goes without waiting.
    void Pump();
    /// Sleeps until there is something to pump.
    void Wait();
    CURLM* Native() const { return _multi.get(); }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
};

class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpConnections> connections, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer() { Abort(); }

    void Abort();
    /// Passes what has arrived of a streamed body to the request's `onChunk`.
    void Deliver();
    bool IsDone() const { return !_easy; }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    friend HttpConnections;

    void Start();
    void Configure();
    void ConfigureMessage();
    void OnLibraryDone(CURLcode code);
    void Redirect(const std::string& location);
    void Fail(HttpResult result, std::string error);
    bool Receive(std::string_view bytes);
    bool ReadHead();

    std::shared_ptr<HttpConnections> _connections;
    HttpRequest _request;
    Url _url;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
    int _redirects = 0;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerList{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};

    HttpResponse _response;
    bool _hasHead = false;
    bool _isStreamed = false;
    std::uint64_t _received = 0;
    std::string _undelivered;
    HttpChunk _nextChunk;
};

} // namespace Quorvane::Detail
