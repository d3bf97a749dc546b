#include "server/HttpListener.h"

#include <httplib.h>

#include <future>
#include <list>
#include <set>

#include "server/Multipart.h"

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kLargestBody = 32 << 20;
/// In lower case, as a `Request` names its headers.
constexpr char kFormTypeHeader[] = "x-multipart-form-type";

class ThreadPerTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        _tasks.remove_if([](const auto& each) {
            return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    void shutdown() override { _tasks.clear(); }

private:
    /// Destroying one waits for its thread.
    std::list<std::future<void>> _tasks;
};

/// The library's own choice would let a second server share the port.
void allowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The library would parse a multipart form itself, and refuses one with a preamble, as the game sends it.
/// The form's type is kept under another name, so that its body comes whole.
httplib::Server::HandlerResponse hideFormType(const httplib::Request& request, httplib::Response&) {
    // The library hands its own request as constant, though it has made it for this call.
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    const auto type = headers.find("Content-Type");
    if (type != headers.end() && type->second.starts_with("multipart/form-data")) {
        headers.emplace(kFormTypeHeader, type->second);
        headers.erase(type);
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

Request toRequest(const httplib::Request& from) {
    Request request{.method = from.method,
                    .path = from.path,
                    .target = from.target,
                    .query = {from.params.begin(), from.params.end()},
                    .body = from.body};
    for (const auto& [name, value] : from.headers) request.headers.emplace(lowerCase(name), value);
    const auto formType = request.headers.find(kFormTypeHeader);
    if (formType != request.headers.end()) {
        request.form = parseMultipartForm(request.body, formType->second);
        request.headers.emplace("content-type", formType->second);
        request.headers.erase(formType);
    }
    return request;
}

void send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.cut) return response.set_content(reply.body, reply.contentType);
    const auto sendHalf = [half = reply.body.substr(0, reply.body.size() / 2)](size_t, size_t,
                                                                               httplib::DataSink& sink) {
        sink.write(half.data(), half.size());
        return false;
    };
    response.set_content_provider(std::max<size_t>(reply.body.size(), 1), reply.contentType, sendHalf);
}

}  // namespace

/// Serves connections itself, because the library polls one that is idle and, when stopped, waits it out.
class HttpListener::Server : public httplib::Server {
public:
    /// The port, or -1.
    int bindLoopback(int port) {
        if (port == 0) {
            port = bind_to_any_port(kLoopback);
        } else if (!bind_to_port(kLoopback, port)) {
            port = -1;
        }
        // The library lets five connections queue, and a sixth would try again only after a second.
        if (port > 0) ::listen(svr_sock_, SOMAXCONN);
        return port;
    }

    void cutConnections() {
        const std::lock_guard lock(_mutex);
        _cutting = true;
        for (const socket_t socket : _connections) ::shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const bool served = admit(socket) && serveOneRequest(socket);
        const std::lock_guard lock(_mutex);
        _connections.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool admit(socket_t socket) {
        const std::lock_guard lock(_mutex);
        _connections.insert(socket);
        return !_cutting;
    }

    bool serveOneRequest(socket_t socket) {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed,
                                   [](httplib::Request& request) { request.ranges.clear(); });
        };
        return httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                      write_timeout_sec_, write_timeout_usec_, serve);
    }

    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _cutting = false;
};

HttpListener::HttpListener(int port, Handler handler) : _server(std::make_unique<Server>()) {
    const httplib::Server::Handler answer = [handler = std::move(handler)](const httplib::Request& request,
                                                                           httplib::Response& response) {
        send(handler(toRequest(request)), response);
    };
    _server->set_pre_routing_handler(hideFormType);
    _server->Get(".*", answer).Post(".*", answer).Delete(".*", answer);
    _server->set_tcp_nodelay(true).set_socket_options(allowQuickRestart).set_payload_max_length(kLargestBody);
    _server->new_task_queue = [] { return new ThreadPerTask; };

    const int boundPort = _server->bindLoopback(port);
    if (boundPort < 0)
        throw std::runtime_error("the local server cannot listen on port " + std::to_string(port));
    _origin = std::string("http://") + kLoopback + ':' + std::to_string(boundPort);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the call to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _server->cutConnections();
    _server->stop();
    _thread.join();
}

}  // namespace server
