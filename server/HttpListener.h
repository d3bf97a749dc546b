#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/Reply.h"

namespace server {

/// HTTP on a loopback port. A connection carries one request and has a thread of its own, so a request that
/// hangs holds up no other, and with none under way there is one thread, asleep.
class HttpListener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when it cannot listen.
    HttpListener(int port, Handler handler);
    /// Cuts the open connections, and waits only for the handlers that are running.
    ~HttpListener();

    const std::string& origin() const { return _origin; }

private:
    class Server;

    std::unique_ptr<Server> _server;
    std::string _origin;
    std::thread _thread;
};

}  // namespace server
