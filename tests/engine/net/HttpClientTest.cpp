/*
 * Sends requests through the shared HttpClient to loopback peers and checks both the bytes on the
 * wire and the answers handed back. LoopbackServer gives real answers, while SilentPeer accepts
 * data and says nothing, which suits raw request checks and timeouts. Answers reach their
 * callbacks while frames run on the engine thread, so tests wait for transfers and then run
 * frames. Settings in config take effect through restartEngine().
 */
#include <cstdlib>
#include <thread>

#include "engine/io/IoWorker.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Peers.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using tests::LoopbackServer;
using tests::SilentPeer;

namespace {

class HttpClientTest : public tests::EngineTest {
protected:
    void settle() {
        Network::shared().waitForTransfers(60s);
        runFrames();
    }

    // Sends one request and returns its single answer. The callback refers to a local vector, so
    // the answer has to arrive before this returns.
    HttpResponse exchange(HttpRequest request) {
        std::vector<HttpResponse> responses;
        request.onResponse = [&](const HttpResponse& response) { responses.push_back(response); };
        HttpClient::shared().send(std::move(request));
        // The callback must not run inside send() itself, however fast the answer or failure is.
        EXPECT_THAT(responses, IsEmpty());
        settle();
        // The second round would reveal a callback that is called twice.
        settle();
        EXPECT_THAT(responses, SizeIs(1));
        return responses.at(0);
    }

    /// The body of the answer, or "failed: " and the reason.
    std::string outcome(HttpRequest request) {
        const HttpResponse response = exchange(std::move(request));
        return response.completed ? response.body : "failed: " + response.errorText;
    }

    /// The answer's body will join `answers`.
    void ask(const std::string& url) {
        HttpClient::shared().send({.url = url, .onResponse = [this](const HttpResponse& response) {
                                       answers.push_back(response.body);
                                   }});
    }

    LoopbackServer server;
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(HttpClientTest, AnExchangeIsCompletedForAnyStatus) {
    // Completed means that an answer arrived, so 403 and 500 count as well. A 204 carries no body
    // by definition.
    for (const int status : {200, 201, 204, 302, 403, 500}) {
        const HttpResponse response = exchange({.url = server.url("/status/" + std::to_string(status))});
        EXPECT_TRUE(response.completed);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, status == 204 ? "" : "status " + std::to_string(status));
    }
}

TEST_F(HttpClientTest, GzipIsUnpackedButNotWithoutEnd) {
    // Naming the encoding by hand must not switch unpacking off.
    EXPECT_TRUE(outcome({.url = server.url("/large"), .headers = {"Accept-Encoding:gzip"}}) ==
                LoopbackServer::largeText());
    EXPECT_EQ(outcome({.url = server.url("/endless")}), "failed: the answer is too large");
}

TEST_F(HttpClientTest, HeaderLinesGoOutAsGivenAndInOrder) {
    SilentPeer peer;
    const std::string host = " HTTP/1.1\r\nHost: " + peer.host() + "\r\n";
    // Large enough for libcurl to want an Expect line.
    const std::string body = std::string(2'000'000, '\0') + "end";
    // The head is compared whole, so a line that libcurl adds by itself, such as Accept or Expect,
    // breaks the test. The first case also pins down that "/../" stays in the path, that a header
    // without a value is still sent, and that spacing after the colon is kept. Accept-Encoding is
    // added just where the caller gave none.
    const struct {
        HttpRequest request;
        std::string head;
    } cases[] = {
        {{HttpMethod::Get, peer.url("/a/../b?c=%2F&d"), {"Z:1", "Accept-Encoding:gzip", "A: 2", "Empty:"}},
         "GET /a/../b?c=%2F&d" + host + "Z:1\r\nAccept-Encoding:gzip\r\nA: 2\r\nEmpty:\r\n"},
        {{HttpMethod::Delete, peer.url("/")}, "DELETE /" + host + "Accept-Encoding: gzip\r\n"},
        {{HttpMethod::Post, peer.url("/")},
         "POST /" + host + "Accept-Encoding: gzip\r\nContent-Length: 0\r\n"},
        {{HttpMethod::Post, peer.url("/"), {"Content-Length:2000003", "Content-Type:a/b"}, body},
         "POST /" + host + "Accept-Encoding: gzip\r\nContent-Length:2000003\r\nContent-Type:a/b\r\n"},
    };
    for (const auto& [request, head] : cases) {
        HttpClient::shared().send(request);
        // Without a body the blank line marks the end of the request; with one, its last three
        // characters do.
        const std::string received = peer.receiveUntil(request.body.empty() ? "\r\n\r\n" : "end");
        // Adding 2 keeps the line end of the last header and leaves out the blank line, so the
        // body begins another 2 bytes further on.
        const size_t headSize = received.find("\r\n\r\n") + 2;
        EXPECT_EQ(received.substr(0, headSize), head);
        EXPECT_TRUE(received.substr(headSize + 2) == request.body);
    }
}

TEST_F(HttpClientTest, AMalformedRequestIsNotSent) {
    const HttpRequest requests[] = {
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = "ftp://127.0.0.1/?token=secret"},
        {.url = server.url("/echo"), .headers = {"X-Token:secret\r\nX-Admin:1"}},
    };
    for (const HttpRequest& request : requests) {
        EXPECT_FALSE(exchange(request).completed) << request.url;
        // One line is logged per refusal, and it must not reveal the query or the header value.
        EXPECT_THAT(log.takeErrors(), ElementsAre(Not(HasSubstr("secret"))));
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, ABrokenExchangeFailsWithItsReason) {
    // The temporary peer is gone by the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = SilentPeer().url();
    EXPECT_THAT(outcome({.url = closedPort}), HasSubstr("connect"));
    EXPECT_FALSE(exchange({.url = server.url("/cut")}).completed);

    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    EXPECT_THAT(outcome({.url = impostor.url("/echo")}), HasSubstr("certificate"));
    // The handshake fails before any request is sent, so the headers don't leave the client.
    EXPECT_EQ(impostor.requestCount(), 0);
}

TEST_F(HttpClientTest, APeerThatSaysNothingTimesOut) {
    SilentPeer peer;
    HttpClient::shared().setConnectTimeout(1s);
    HttpClient::shared().setReadTimeout(1h);
    // The peer accepts the connection but doesn't answer the TLS handshake, which still counts as
    // connecting. The other limit is an hour, so the short one must be what ends the wait.
    EXPECT_THAT(outcome({.url = "https://" + peer.host()}), HasSubstr("Timeout"));

    HttpClient::shared().setConnectTimeout(1h);
    HttpClient::shared().setReadTimeout(1s);
    // Over plain HTTP the connection stands at once, and it is the missing answer that runs into
    // the read limit.
    EXPECT_THAT(outcome({.url = peer.url()}), HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, RedirectsTakeATokenOnlyToItsOwnOrigin) {
    // A second server on the same machine differs by its port, which is enough to make it another
    // origin.
    LoopbackServer other;
    // A 307 or 308 repeats the POST with its body; a 302 or 303 turns it into a GET without body
    // or Content-Type. The token is dropped when the origin changes, while Content-Type stays as
    // long as there is a body. "../echo" is resolved against "/redirect/302" and gives "/echo".
    const std::pair<std::string, std::string> cases[] = {
        {"/redirect/307?to=/echo", "POST /echo token=T type=a/b body=B"},
        {"/redirect/302?to=../echo", "GET /echo token=T type= body="},
        {"/redirect/303?to=" + other.url("/echo"), "GET /echo token= type= body="},
        {"/redirect/308?to=" + other.url("/echo"), "POST /echo token= type=a/b body=B"},
        {"/redirect/302?to=file:///etc/passwd", "failed: redirected to an address that is not http or https"},
        {"/circle", "failed: too many redirects"},
    };
    for (const auto& [path, expected] : cases) {
        const std::vector<std::string> headers = {"X-Token:T", "Content-Type:a/b", "Content-Length:1"};
        EXPECT_EQ(outcome({HttpMethod::Post, server.url(path), headers, "B"}), expected) << path;
    }
}

TEST_F(HttpClientTest, AServerOriginTakesEveryRequestUnderTheSameRules) {
    config.serverOrigin = server.url("/");
    restartEngine();
    // Origins are judged by the address as written, although the loopback server answers them all.
    // GAME.example:443 equals game.example, because host names ignore case and 443 is the default
    // port of https. The server's own address keeps the token too, and files.example loses it.
    const std::pair<std::string, std::string> cases[] = {
        {"/echo?a=%20&b", "GET /echo?a=%20&b token=T type= body="},
        {"/redirect/302?to=https://GAME.example:443/echo", "GET /echo token=T type= body="},
        {"/redirect/302?to=" + server.url("/echo"), "GET /echo token=T type= body="},
        {"/redirect/302?to=https://files.example/echo", "GET /echo token= type= body="},
        {"/redirect/302?to=http://game.example/echo", "failed: redirected from https to http"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(outcome({.url = "https://game.example" + path, .headers = {"X-Token:T"}}), expected)
            << path;
    }
}

TEST_F(HttpClientTest, OfflineARequestIsHeardButFails) {
    config.offline = true;
    restartEngine();
    std::vector<std::string> heard;
    // The observer is told about the request even though it doesn't get as far as the server.
    Network::shared().setObserver([&](const HttpRequest& request) {
        heard.insert(heard.end(),
                     {methodName(request.method), request.url, request.headers.at(0), request.body});
    });
    EXPECT_EQ(outcome({HttpMethod::Post, server.url("/echo"), {"A:1"}, "B"}), "failed: no connection");
    EXPECT_THAT(heard, ElementsAre("POST", server.url("/echo"), "A:1", "B"));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpClientTest, OnlyLoopbackGoesPastTheProxy) {
    SilentPeer proxy;
    setenv("http_proxy", proxy.url().c_str(), true);
    // An exemption list inherited from the environment could let requests past the proxy and spoil
    // both checks.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(outcome({.url = server.url("/text/direct")}), "direct");
    // The proxy gives no answer, so this is sent without waiting for an outcome.
    ask("http://game.example/far");
    EXPECT_THAT(proxy.receiveUntil("\r\n\r\n"), testing::StartsWith("GET http://game.example/far "));
    // The environment belongs to the whole process and would affect later tests.
    unsetenv("http_proxy");
}

TEST_F(HttpClientTest, ACallbackFromTheWorkerRunsAndDiesOnTheEngineThread) {
    SilentPeer peer;
    HttpClient::shared().setReadTimeout(1h);
    std::vector<std::thread::id> calls, deaths;
    IoWorker::shared().enqueue([&] {
        for (const std::string& url : {peer.url(), server.url("/echo")}) {
            // A shared_ptr runs its deleter even for a null pointer, so this records the thread on
            // which the last copy of the callback dies.
            std::shared_ptr<void> witness(nullptr,
                                          [&](void*) { deaths.push_back(std::this_thread::get_id()); });
            HttpClient::shared().send({.url = url, .onResponse = [&, witness = std::move(witness)](auto&) {
                                           calls.push_back(std::this_thread::get_id());
                                       }});
        }
    });
    // The first request hangs: it holds up neither the second nor the end of the engine.
    while (calls.empty()) runFrames();
    restartEngine();

    const std::thread::id here = std::this_thread::get_id();
    EXPECT_THAT(calls, ElementsAre(here));
    // One callback dies after its call and the hanging one, which is not called, when the engine
    // ends; both must happen on this thread.
    EXPECT_THAT(deaths, ElementsAre(here, here));
}

TEST_F(HttpClientTest, HeldResultsArriveInAnOrderThatRepeats) {
    Network::shared().holdResults();
    IoWorker::shared().enqueue([&] { ask(server.url("/text/worker")); });
    // The worker's request is now certain to be sent first, which makes its last place in the
    // result meaningful.
    IoWorker::shared().waitUntilIdle();
    ask(server.url("/held"));
    ask(server.url("/text/quick"));
    while (server.requestCount() < 3) runFrames();
    runFrames(10);
    EXPECT_THAT(answers, IsEmpty());

    server.release();
    settle();
    // Answers follow the order of sending and not of arrival: "quick" was ready before "held". The
    // worker's come after those of the engine thread.
    EXPECT_THAT(answers, ElementsAre("held", "quick", "worker"));
}

TEST_F(HttpClientTest, ATransferThatHangsIsWaitedForOnce) {
    Network::shared().holdResults();
    HttpClient::shared().setReadTimeout(1h);
    ask(server.url("/held"));
    // This gives up on the held transfer, and the next wait must not count it again, or it would
    // last up to an hour.
    Network::shared().waitForTransfers(10ms);
    ask(server.url("/text/quick"));
    Network::shared().waitForTransfers(1h);
    runFrames();
    EXPECT_THAT(answers, ElementsAre("quick"));

    server.release();
    while (answers.size() < 2) settle();
    EXPECT_THAT(answers, ElementsAre("quick", "held"));
}
