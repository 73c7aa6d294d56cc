/*
 * Runs the HTTP client against real servers on loopback ports. The fixture registers routes that
 * echo, redirect, serve a large file, refuse or never finish, and serves them on a background
 * thread while the test steps the engine until its requests are done. Handlers run on the server's
 * threads, so what they share with the test is either constant or atomic. Some tests start servers
 * of their own, to have a foreign address or a certificate.
 */
#include "Engine/Http/HttpClient.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

namespace Quorvane {
namespace {

using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

/// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    // The port is bound before the thread starts, which depends on the order in which the members
    // are declared. Waiting for the server to run means that a request can be sent as soon as the
    // constructor returns.
    explicit Listening(httplib::Server& server)
        : _server(server),
          _port(server.bind_to_any_port("127.0.0.1")),
          _thread([this] { _server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping the server ends the thread's listening call. The thread is joined right after, when
    // its member is destroyed.
    ~Listening() { _server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, _port, path);
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

// Answers with the token and body around a bar, so "|" alone means that neither arrived.
void Echo(const Request& request, Response& response) {
    response.set_header("X-Method", request.method);
    response.set_content(request.get_header_value("Token") + "|" + request.body, "text/plain");
}

class HttpClientTest : public Testing::EngineTest {
protected:
    httplib::Server& Routes() {
        // One request per connection, so no idle connection is kept open between requests.
        server.set_keep_alive_max_count(1);
        server.Get("/echo", Echo).Post("/echo", Echo).Put("/echo", Echo).Delete("/echo", Echo);
        // Takes the status from the path and the target from the query: /307?to=/echo answers 307
        // and points to /echo.
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"), std::stoi(request.matches[1]));
        };
        server.Get("/(30\\d)", redirect).Post("/(30\\d)", redirect);
        server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        server.Get("/file", [this](const Request&, Response& response) { response.set_content(file, "a/b"); });
        server.Get("/refused", [](const Request&, Response& response) {
            response.status = 460;
            response.set_content("banned", "text/plain");
        });
        // Sends a byte about every 5 ms without ever finishing. The last callback runs when the
        // response is given up, so it counts the clients that hang up.
        server.Get("/endless", [this](const Request&, Response& response) {
            const auto trickle = [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(5ms);
                return sink.write("x", 1);
            };
            response.set_chunked_content_provider("a/b", trickle, [this](bool) { ++hangUps; });
        });
        return server;
    }

    HttpResponse Send(HttpRequest request) { return Finish(Get<HttpClient>().Send(std::move(request))); }

    const std::string file = std::string(1'000'000, 'a') + "end";
    std::atomic<int> hangUps = 0;
    httplib::Server server;
    // Declared last because Routes uses the members above. It is also destroyed first, which stops
    // the server before they go.
    Listening site{Routes()};
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyPastAnyProxy) {
    // Nothing is expected to answer at port 1, so a request that obeyed this proxy would fail. The
    // no_proxy variables are cleared because they could exempt loopback and hide that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The explicit length keeps the zero byte, which must not end the body early.
    const std::string body("a\0b", 3);
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        const HttpResponse response = Send({site.Url("/echo"), method, {{"Token", "t"}}, body});
        EXPECT_TRUE(response.IsSuccess()) << response.error;
        EXPECT_EQ(response.Header("x-method"), method);
        EXPECT_EQ(response.body, "t|" + body);
    }
    EXPECT_EQ(HttpClient::SendBlocking({site.Url("/echo"), "POST"}).body, "|");
    unsetenv("http_proxy");
}

TEST_F(HttpClientTest, TellsFailuresApart) {
    // Line breaks in the method or a header must be refused before sending, as they could add
    // header lines of their own. A redirect to a file is reported as a failed connection, unlike a
    // file URL asked for directly.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{"file:///etc/passwd"}, HttpResult::InvalidRequest},
        {{"127.0.0.1/echo"}, HttpResult::InvalidRequest},
        {{site.Url("/echo"), "GET / HTTP/1.1\r\n"}, HttpResult::InvalidRequest},
        {{.url = site.Url("/echo"), .headers = {{"A", "b\r\nToken: forged"}}}, HttpResult::InvalidRequest},
        {{"http://127.0.0.1:1/"}, HttpResult::ConnectionError},
        {{site.Url("/302?to=file:///etc/passwd")}, HttpResult::ConnectionError},
        {{site.Url("/loop")}, HttpResult::ConnectionError},
        {{.url = site.Url("/endless"), .timeout = 0.1f}, HttpResult::TimedOut},
        {{.url = site.Url("/file"), .maxResponseSize = 1000}, HttpResult::TooLarge}};
    for (const auto& [request, expected] : cases) {
        // Both ways of sending have to agree, and neither may hand out the part of a body that
        // came before the failure.
        for (const HttpResponse& response : {Send(request), HttpClient::SendBlocking(request)}) {
            EXPECT_EQ(response.result, expected) << request.url << ": " << response.error;
            EXPECT_EQ(response.body, "");
        }
    }
    // The body of an error status goes into the response and never to onChunk, so a download can't
    // mistake it for content.
    const HttpResponse refused = Send({.url = site.Url("/refused"), .onChunk = [](auto&) { ADD_FAILURE(); }});
    EXPECT_EQ(std::tie(refused.result, refused.status, refused.body),
              std::tuple(HttpResult::ErrorStatus, 460, "banned"));
}

// On the same server, 307 repeats the method, headers and body, while 303 drops only the body. The
// other server differs just by its port, and that is enough to lose the token. A 307 that would
// carry the body there fails instead.
TEST_F(HttpClientTest, ARedirectTakesNoSecretToAnotherServer) {
    httplib::Server otherServer;
    otherServer.set_keep_alive_max_count(1).Get("/", Echo).Post("/", Echo);
    const Listening other(otherServer);
    const auto post = [&](const std::string& path) { return Send({site.Url(path), "POST", {{"Token", "t"}}, "body"}); };
    EXPECT_EQ(post("/307?to=/echo").body, "t|body");
    EXPECT_EQ(post("/303?to=/echo").body, "t|");
    EXPECT_EQ(post("/303?to=" + other.Url("/")).body, "|");
    EXPECT_EQ(post("/307?to=" + other.Url("/")).result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and it is signed with its own key, so no authority stands
    // behind it. The dates reach from a minute ago to ten minutes ahead, which rules out expiry as
    // the reason for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer secureServer(certificate.get(), key.get());
    secureServer.Get("/", Echo);
    const Listening secure(secureServer);
    const HttpResponse response = Send({secure.Url("/", "https")});
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, ::testing::HasSubstr("certificate"));
}

TEST_F(HttpClientTest, StreamsADownloadFromAnyByte) {
    for (const std::uint64_t start : {0, 600'000}) {
        // Starts with the part that is already there, as a resumed download would. Offsets and the
        // total refer to the whole file and not to the requested range.
        std::string received = file.substr(0, start);
        const auto onChunk = [&](const HttpChunk& chunk) {
            EXPECT_EQ(chunk.offset, received.size());
            EXPECT_EQ(chunk.total, file.size());
            received += chunk.bytes;
        };
        const HttpResponse response = Send({.url = site.Url("/file"), .rangeStart = start, .onChunk = onChunk});
        // Only a start above zero is answered as partial content.
        EXPECT_EQ(response.status, start ? 206 : 200);
        EXPECT_EQ(response.body, "");
        EXPECT_TRUE(received == file);
    }
}

TEST_F(HttpClientTest, CancellingDroppingOrThrowingHangsUp) {
    const CancellationSource source;
    std::optional<Task<HttpResponse>> dropped;
    const auto start = [&](std::function<void()> onChunk, CancellationToken token = {}) {
        return Get<HttpClient>().Send({.url = site.Url("/endless"), .onChunk = [=](auto&) { onChunk(); }}, token);
    };
    Task<HttpResponse> cancelled = start([&] { source.Cancel(); }, source.Token());
    Task<HttpResponse> thrown = start([] { throw DataError("disk full"); });
    // The callback destroys the very task that is calling it, so the client must cope with losing
    // its request in the middle of a chunk.
    dropped = start([&] { dropped.reset(); });
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsDone() && thrown.IsDone() && !dropped; }));
    EXPECT_THROW(cancelled.Result(), CancelledError);
    EXPECT_THROW(thrown.Result(), DataError);

    // The server notices a closed connection on its own thread, some time after the client's side
    // has ended. The wait is in real time and gives up after about 20 seconds.
    for (int waited = 0; hangUps < 3 && waited < 20'000; ++waited)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(hangUps, 3);
}

TEST_F(HttpClientTest, HoldsTheClockOnlyWhileARequestIsOut) {
    struct WatchedClock final : Clock {
        double Elapsed() const override { return 0; }
        DateTime UtcNow() const override { return {}; }
        // Keeps only the latest frame's flag, so it shows whether the engine is waiting in real
        // time at the moment.
        void WaitForFrame(int, bool inRealTime) override { wasHeld = inRealTime; }
        bool wasHeld = false;
    };
    const auto clock = std::make_shared<WatchedClock>();
    RuntimeOptions options = DefaultOptions();
    options.clock = clock;
    Restart(options);
    {
        // The task has to be kept in a variable, as leaving the scope destroys it and thereby ends
        // the request.
        const Task<HttpResponse> request = Get<HttpClient>().Send({site.Url("/endless")});
        RunFrames(1);
        EXPECT_TRUE(clock->wasHeld);
    }
    RunFrames(1);
    EXPECT_FALSE(clock->wasHeld);

    // Restarts while a detached request is still out, so shutdown must not wait for a response
    // that never ends.
    Get<HttpClient>().Send({site.Url("/endless")}).Detach();
    Restart(DefaultOptions());
}

} // namespace
} // namespace Quorvane
