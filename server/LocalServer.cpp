/*
 * Runs a request through three stages: a copy goes into the history, the faults may hold it or
 * change its fate, and the route table makes the real reply from the backend. One private state
 * object owns all of this, and the public methods pass their calls on to its members. Handlers run
 * on the listener's threads while a test calls in from its own, so the history, the faults and the
 * offer take their own locks.
 */
#include "server/LocalServer.h"

#include "server/Faults.h"
#include "server/HttpListener.h"
#include "server/topics/Topics.h"

namespace server {
namespace {

constexpr size_t kLongestRecordedBody = 64 << 10;

Routes makeRoutes() {
    Routes routes;
    for (const auto addPaths : kTopics) addPaths(routes);
    return routes;
}

// Works on its own copy, so the cut never reaches the request that the handler gets.
Request recordOf(Request request) {
    if (request.body.size() > kLongestRecordedBody) {
        request.body.resize(kLongestRecordedBody);
        // Shrinking the size alone keeps the capacity, and a body of many megabytes would go on
        // occupying it while in the history.
        request.body.shrink_to_fit();
    }
    return request;
}

}  // namespace

struct LocalServer::State {
    explicit State(const ServerOptions& options)
        : backend{ContentFolder(options.contentFolder), Accounts(options.stateFolder)},
          listener(options.port, [this](const Request& request) { return answer(request); }) {}

    Reply answer(const Request& request) {
        // Recorded before the faults apply, so a test can see a request that is still held.
        requests.add(recordOf(request));
        return faults.apply(request.path, [&] { return routes.answer(request, backend); });
    }

    const Routes routes = makeRoutes();
    Backend backend;
    Faults faults;
    History<Request> requests;
    /// Last, since its threads use all the others.
    HttpListener listener;
};

LocalServer::LocalServer(const ServerOptions& options) : _state(std::make_unique<State>(options)) {}

// The order matters: with the faults gone first, no new request is held after the held ones are
// woken. The listener then goes with the state and waits for running handlers, which would never
// end while one was held.
LocalServer::~LocalServer() {
    clearFaults();
    dropHeldRequests();
}

std::string LocalServer::origin() const {
    return _state->listener.origin();
}

void LocalServer::setUpdateOffer(const Json& offer) {
    _state->backend.updateOffer.set(offer);
}

std::vector<Request> LocalServer::requests(const std::string& pattern) const {
    std::vector<Request> requests = _state->requests.items();
    std::erase_if(requests, [&](const Request& request) { return !fitsPattern(request.path, pattern); });
    return requests;
}

void LocalServer::clearRequests() {
    _state->requests.clear();
}

std::vector<Json> LocalServer::events() const {
    return _state->backend.events.items();
}

Session LocalServer::createAccount() {
    return _state->backend.accounts.create();
}

void LocalServer::removeAccount(int64_t id) {
    _state->backend.accounts.remove(id);
}

Json LocalServer::accountData(int64_t id, const std::string& key) const {
    return _state->backend.accounts.data(id, key);
}

void LocalServer::setAccountData(int64_t id, const std::string& key, const Json& value) {
    _state->backend.accounts.setData(id, key, value);
}

void LocalServer::addFault(const std::string& pattern, const Fault& fault) {
    _state->faults.add(pattern, fault);
}

void LocalServer::clearFaults() {
    _state->faults.clear();
}

void LocalServer::release(const std::string& pattern) {
    _state->faults.release(pattern);
}

void LocalServer::dropHeldRequests() {
    _state->faults.dropHeld();
}

int LocalServer::heldRequestCount() const {
    return _state->faults.heldCount();
}

}  // namespace server
