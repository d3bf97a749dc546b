/*
 * Provides two loopback peers for network tests. LoopbackServer runs an HTTP or HTTPS server on a
 * thread of its own, with fixed routes that each produce one kind of reply, good or broken; the
 * test steers it through shared state guarded by a mutex or atomics. SilentPeer is a bare
 * listening socket that records the bytes a client sends and leaves the client without a reply.
 */
#include "tests/support/Peers.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

using httplib::Request;
using httplib::Response;

/// The certificate is right in name and date: its only fault is who signed it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key, so no
    // known authority vouches for it.
    X509_set_issuer_name(certificate, name);
    // Valid from an hour ago until an hour from now, reckoned at each start, so it cannot expire
    // between test runs.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    // The server's TLS context takes its own references to both objects, so the local owners may
    // release theirs on return.
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

void answerWithoutEnd(const Request&, Response& response) {
    // The provider never calls sink.done(), so it is asked for another block of 1 MiB until a
    // write fails because the client has gone. Equal letters compress to very little.
    response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string block(1 << 20, 'x');
        return sink.write(block.data(), block.size());
    });
}

void answerHalf(const Request&, Response& response) {
    // Announces 8 bytes and sends 4. Returning false makes the server give up the reply, so the
    // client sees the connection end too early.
    response.set_content_provider(8, "application/zip", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
    });
}

void echo(const Request& request, Response& response) {
    // The target includes the query, and a missing header gives an empty value: GET /echo?a=1
    // yields "GET /echo?a=1 token= type= body=".
    response.body = request.method + ' ' + request.target + " token=" + request.get_header_value("X-Token") +
                    " type=" + request.get_header_value("Content-Type") + " body=" + request.body;
}

}  // namespace

struct LoopbackServer::State {
    // Registers one handler for all three methods. The count rises before the handler runs, so a
    // request that waits in "/held" is already counted; a path without a route is not.
    void route(const std::string& pattern, const httplib::Server::Handler& handler) {
        const httplib::Server::Handler counted = [this, handler](const Request& request, Response& response) {
            ++requestCount;
            handler(request, response);
        };
        server->Get(pattern, counted).Post(pattern, counted).Delete(pattern, counted);
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
    std::atomic<int> requestCount = 0;
    std::atomic<bool> released = false;
    std::mutex filesMutex;
    std::map<std::string, std::string> files;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    State& state = *_state;
    const bool secure = security == Security::SelfSigned;
    state.server = secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>();

    state.route("/text/(.*)", [](auto& request, auto& response) { response.body = request.matches[1]; });
    state.route("/file/(.*)", [&state](auto& request, auto& response) {
        const std::lock_guard lock(state.filesMutex);
        const auto file = state.files.find(request.matches[1]);
        if (file == state.files.end()) {
            response.status = 404;
        } else {
            response.body = file->second;
        }
    });
    state.route("/large", [](auto&, auto& response) { response.set_content(largeText(), "text/plain"); });
    state.route("/endless", answerWithoutEnd);
    state.route("/cut", answerHalf);
    state.route("/echo", echo);
    state.route("/status/(\\d+)", [](auto& request, auto& response) {
        response.status = std::stoi(request.matches[1]);
        // A 204 reply must not have a body.
        if (response.status != 204) response.body = "status " + request.matches[1].str();
    });
    state.route("/redirect/(\\d+)", [](auto& request, auto& response) {
        response.set_redirect(request.get_param_value("to"), std::stoi(request.matches[1]));
        response.body = "moved";
    });
    state.route("/circle", [](auto&, auto& response) { response.set_redirect("/circle"); });
    state.route("/held", [&state](auto&, auto& response) {
        // Blocks this handler's thread until release(). The flag is never reset, so later requests
        // get their answer at once.
        state.released.wait(false);
        response.body = "held";
    });

    state.server->set_tcp_nodelay(true);
    // Binding before the thread starts makes the port known for `origin`, and lets a failure throw
    // while there is no thread to join.
    const int port = state.server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the test's server cannot listen");
    state.origin = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // A server that is not running yet would miss the call to stop.
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting in "/held" would keep the server from finishing, and join() would
    // hang.
    release();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::largeText() {
    std::string text;
    // Each number is followed by a zero byte, so code that treats the body as a C string cuts it
    // short. The whole is 288,890 bytes long.
    for (int i = 0; i < 50'000; ++i) text += std::to_string(i) + '\0';
    return text;
}

std::string LoopbackServer::url(const std::string& path) const {
    return _state->origin + path;
}

void LoopbackServer::putFile(const std::string& name, std::string_view content) {
    const std::lock_guard lock(_state->filesMutex);
    _state->files[name] = content;
}

void LoopbackServer::release() {
    _state->released = true;
    _state->released.notify_all();
}

int LoopbackServer::requestCount() const {
    return _state->requestCount;
}

SilentPeer::SilentPeer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Connections inherit it, so a test that goes wrong fails and does not hang.
    const timeval patience{.tv_sec = 20};
    setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The port in `address` is 0, so the system picks a free one, and getsockname writes it back.
    // The backlog lets clients connect before anything calls accept.
    if (bind(_listener, generic, size) || listen(_listener, 64) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("the test's peer cannot listen");
    }
    _port = ntohs(address.sin_port);
}

SilentPeer::~SilentPeer() {
    for (const int connection : _connections) close(connection);
    close(_listener);
}

std::string SilentPeer::receiveUntil(const std::string& ending) {
    // Kept open until the destructor, so the client goes on waiting for a reply. If accept fails
    // or times out, the read fails too and the result is empty.
    const int connection = _connections.emplace_back(accept(_listener, nullptr, nullptr));
    std::string received;
    // `ending` has to be the last thing the client sends, as it is looked for only at the end of
    // what has arrived.
    while (!received.ends_with(ending)) {
        char buffer[4096];
        const ssize_t count = read(connection, buffer, sizeof buffer);
        // Zero means that the client closed, and a negative count an error or 20 seconds of
        // silence; what came so far is returned.
        if (count <= 0) break;
        received.append(buffer, count);
    }
    return received;
}

}  // namespace tests
