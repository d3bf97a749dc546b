#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/Fault.h"
#include "server/Request.h"
#include "server/Session.h"

namespace server {

struct ServerOptions {
    /// Only read, and anew for each request. It need not exist.
    std::string contentFolder;
    /// Where the accounts are kept. It is made with the first one.
    std::string stateFolder;
    /// 0 takes a free one.
    int port = 0;
};

/// The stand-in for the game's online services (see docs/server.md). It listens on loopback from its
/// construction to its destruction, which waits for no client. Safe on any thread.
///
/// A `pattern` is matched against a whole path without its query, and "*" in it stands for any text:
/// "/api/event", "/files/levels/7/*".
class LocalServer {
public:
    /// Throws `std::runtime_error`, with a message for the user, when it cannot listen.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    /// As in "http://127.0.0.1:40123".
    std::string origin() const;

    // ---- For tests: what it has seen. It remembers the last thousand of each, oldest first.

    /// Their bodies end after 64 KiB.
    std::vector<Request> requests(const std::string& pattern = "*") const;
    void clearRequests();
    /// The analytics events that it has accepted. A batch that came twice counts once.
    std::vector<Json> events() const;

    // ---- For tests: accounts

    Session createAccount();
    /// From now on its token is answered with 403.
    void removeAccount(int64_t id);
    /// What the account last sent as "progress", "device" or "installReferrer"; null when it has not.
    Json accountData(int64_t id, const std::string& key) const;
    void setAccountData(int64_t id, const std::string& key, const Json& value);

    // ---- The offer on the home screen

    /// In the form that `UpdateOffer` describes; null withdraws it.
    void setUpdateOffer(const Json& offer);

    // ---- For tests: faults

    /// Where several match a request, the latest holds.
    void addFault(const std::string& pattern, const Fault& fault);
    /// Requests that are being held stay so.
    void clearFaults();
    /// Lets the held requests that match go on, and ends the faults that hold and have this pattern, or one
    /// that it matches.
    void release(const std::string& pattern = "*");
    /// Answers every held request with 503, and does not act on it.
    void dropHeldRequests();
    int heldRequestCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace server
