/*
 * Gives each request an id, keeps its callback and later its answer in `_pending`, and hands the
 * rest to a transfer thread. An answer comes back through `end`, and `deliver` runs the callback
 * from a task of the scheduler. `_mutex` guards what the threads share, but callbacks and the
 * observer run without it, so they may call in here. An id missing from `_pending` was cancelled
 * or delivered, and late news of it is ignored.
 */
#include "engine/net/Network.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/net/Transfer.h"
#include "engine/net/TransferThread.h"

namespace engine {
namespace {

/// Counts on from one engine to the next, because a downloader may outlive the engine of its transfers.
std::atomic<Network::TransferId> gLastId = 0;

}  // namespace

Network::Network(std::string serverOrigin, bool offline)
    : _serverOrigin(std::move(serverOrigin)), _offline(offline) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Network::~Network() {
    // Callbacks own things whose destructors come back here, so they go while the network is whole.
    dropCallbacks();
    // Joins the thread, whose end callback may be waiting for `_mutex`, so the lock must not be
    // held here. The libcurl cleanup has to come after that.
    _transferThread.reset();
    curl_global_cleanup();
}

Network::TransferId Network::start(HttpRequest request, HttpTimeouts timeouts,
                                   std::shared_ptr<PartialFile> file) {
    tellObserver(request);
    // The callback stays behind, so it is neither run nor destroyed on the transfer thread.
    Pending pending{.onResponse = std::exchange(request.onResponse, nullptr),
                    .fromEngineThread = std::this_thread::get_id() == _engineThread};
    auto transfer = std::make_unique<Transfer>(std::move(request), timeouts, std::move(file), _serverOrigin);

    // Held until the transfer is handed over: a quick answer then finds its entry, and ids follow
    // the order of sending.
    const std::lock_guard lock(_mutex);
    const TransferId id = ++gLastId;
    _pending.emplace(id, std::move(pending));
    if (_offline) {
        end(id, {.errorCode = CURLE_COULDNT_CONNECT, .errorText = "no connection"});
    } else {
        transferThread().add(id, std::move(transfer));
    }
    return id;
}

void Network::cancel(TransferId id) {
    std::unique_lock lock(_mutex);
    const auto entry = _pending.extract(id);
    if (entry && _transferThread) _transferThread->drop(id);
    // The callback's destructor may come back here.
    lock.unlock();
}

void Network::dropCallbacks() {
    std::unique_lock lock(_mutex);
    const auto dropped = std::exchange(_pending, {});
    lock.unlock();
}

void Network::setObserver(Observer observer) {
    const std::lock_guard lock(_mutex);
    // The old observer goes with the parameter, after the lock is released.
    _observer.swap(observer);
}

void Network::holdResults() {
    const std::lock_guard lock(_mutex);
    _holdsResults = true;
}

void Network::waitForTransfers(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    _transferEnded.wait_for(lock, limit, [this] {
        return std::ranges::all_of(
            _pending, [](const auto& entry) { return entry.second.response || entry.second.waitedFor; });
    });
    // Ids alone would not do: the engine thread and the worker race for them.
    for (const bool fromEngineThread : {true, false}) {
        // The map is in order of ids. With 1 from the worker and 2 and 3 from the engine thread,
        // the order of posting is 2, 3, 1.
        for (auto& [id, pending] : _pending) {
            pending.waitedFor = true;
            if (pending.response && pending.fromEngineThread == fromEngineThread) post(id, pending);
        }
    }
}

int Network::transfersUnderWay() {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_pending, [](const auto& entry) { return !entry.second.response; }));
}

void Network::tellObserver(const HttpRequest& request) {
    std::unique_lock lock(_mutex);
    const Observer observer = _observer;
    lock.unlock();
    if (observer) observer(request);
}

void Network::deliver(TransferId id) {
    std::unique_lock lock(_mutex);
    // Taken out first, so that a `cancel` from within the callback finds nothing. The response is
    // there, since `post` is called only after one was stored.
    const auto entry = _pending.extract(id);
    lock.unlock();
    if (entry && entry.mapped().onResponse) entry.mapped().onResponse(*entry.mapped().response);
}

TransferThread& Network::transferThread() {
    if (!_transferThread) {
        _transferThread = std::make_unique<TransferThread>([this](TransferId id, HttpResponse response) {
            const std::lock_guard lock(_mutex);
            end(id, std::move(response));
        });
    }
    return *_transferThread;
}

void Network::end(TransferId id, HttpResponse response) {
    const auto entry = _pending.find(id);
    if (entry == _pending.end()) return;
    entry->second.response = std::move(response);
    if (!_holdsResults) post(id, entry->second);
    _transferEnded.notify_all();
}

void Network::post(TransferId id, Pending& pending) {
    // An entry stays in the map until delivery, so a second wait can meet it again; the flag keeps
    // it from being posted twice.
    if (!std::exchange(pending.posted, true)) Scheduler::shared().post([this, id] { deliver(id); });
}

}  // namespace engine
