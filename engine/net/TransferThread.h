#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Network.h"

namespace engine {

class Transfer;

/// Drives any number of transfers at once. For engine/net/ only; safe on any thread.
class TransferThread {
public:
    using Id = Network::TransferId;
    /// Called on the transfer thread, which holds no lock meanwhile.
    using EndCallback = std::function<void(Id, HttpResponse)>;

    explicit TransferThread(EndCallback onEnd);
    /// Drops the transfers under way.
    ~TransferThread();

    void add(Id id, std::unique_ptr<Transfer> transfer);
    /// The transfer may still end before this takes effect.
    void drop(Id id);

private:
    using Transfers = std::map<Id, std::unique_ptr<Transfer>>;

    void run(std::stop_token stop);
    void takeOrders();
    void collectEndedHops();
    void proceed(Transfers::iterator entry);

    const EndCallback _onEnd;
    CURLM* const _multi = curl_multi_init();
    /// The thread's own.
    Transfers _running;

    std::mutex _ordersMutex;
    Transfers _toAdd;
    std::vector<Id> _toDrop;

    std::jthread _thread;
};

}  // namespace engine
