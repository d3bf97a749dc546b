/*
 * Runs the transfers it is given on one thread with a libcurl multi handle. Other threads leave
 * orders in `_toAdd` and `_toDrop` under `_ordersMutex` and wake the loop, which takes them, moves
 * bytes and collects ended hops. `proceed` starts a transfer's next hop or, once there is a
 * result, reports it and erases the entry.
 */
#include "engine/net/TransferThread.h"

#include <algorithm>
#include <utility>

#include "engine/net/Transfer.h"

namespace engine {
namespace {

/// libcurl wakes earlier for its own timers.
constexpr int kLongestSleepMilliseconds = 60'000;

}  // namespace

// `_thread` is declared last, so the other members are ready when `run` starts.
TransferThread::TransferThread(EndCallback onEnd)
    : _onEnd(std::move(onEnd)), _thread([this](std::stop_token stop) { run(stop); }) {}

TransferThread::~TransferThread() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    // No thread touches `_running` after the join. These transfers end without a callback.
    for (const auto& [id, transfer] : _running) curl_multi_remove_handle(_multi, transfer->handle());
    curl_multi_cleanup(_multi);
}

void TransferThread::add(Id id, std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(_ordersMutex);
    _toAdd.emplace(id, std::move(transfer));
    // A wake-up that comes before the poll ends that poll at once, so an order does not lie there
    // for a minute.
    curl_multi_wakeup(_multi);
}

void TransferThread::drop(Id id) {
    const std::lock_guard lock(_ordersMutex);
    _toDrop.push_back(id);
    curl_multi_wakeup(_multi);
}

void TransferThread::run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        takeOrders();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        collectEndedHops();
        curl_multi_poll(_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void TransferThread::takeOrders() {
    std::unique_lock lock(_ordersMutex);
    Transfers toAdd = std::exchange(_toAdd, {});
    const std::vector<Id> toDrop = std::exchange(_toDrop, {});
    // `_onEnd` takes the network's lock, and `add` is called under that lock and waits for this
    // one; keeping it here could deadlock.
    lock.unlock();

    // Additions go first, so a transfer added and dropped in one batch is found below.
    for (auto& [id, transfer] : toAdd) proceed(_running.emplace(id, std::move(transfer)).first);
    for (const Id id : toDrop) {
        if (const auto entry = _running.extract(id))
            curl_multi_remove_handle(_multi, entry.mapped()->handle());
    }
}

void TransferThread::collectEndedHops() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not outlive the removal of its handle.
        CURL* const handle = message->easy_handle;
        const CURLcode outcome = message->data.result;
        curl_multi_remove_handle(_multi, handle);

        const auto entry =
            std::ranges::find(_running, handle, [](const auto& running) { return running.second->handle(); });
        entry->second->endHop(outcome);
        proceed(entry);
    }
}

/// Starts the transfer's next hop, or reports its result.
void TransferThread::proceed(Transfers::iterator entry) {
    Transfer& transfer = *entry->second;
    if (!transfer.result() && curl_multi_add_handle(_multi, transfer.handle()) == CURLM_OK) return;
    if (!transfer.result()) transfer.endHop(CURLE_FAILED_INIT);
    _onEnd(entry->first, std::move(*transfer.result()));
    _running.erase(entry);
}

}  // namespace engine
