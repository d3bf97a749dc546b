#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Service.h"
#include "engine/net/Http.h"

namespace engine {

class PartialFile;
class TransferThread;

/// Carries the transfers of `HttpClient` and of every `Downloader`, side by side on one thread, and brings
/// their results to the engine thread. Destroying it drops those under way without waiting for them.
class Network : public Service<Network> {
public:
    using TransferId = uint64_t;
    using Observer = std::function<void(const HttpRequest&)>;

    /// See `EngineConfig` for both.
    Network(std::string serverOrigin, bool offline);
    ~Network();

    /// Safe on any thread. Given a file, the body of an answer with status 200 goes there.
    TransferId start(HttpRequest request, HttpTimeouts timeouts, std::shared_ptr<PartialFile> file = nullptr);

    /// Destroys the transfer's callback uncalled. Engine thread only.
    void cancel(TransferId id);
    /// Destroys every callback uncalled, for the engine's end.
    void dropCallbacks();

    /// Hears each request once, downloads included, as it was asked for and on the thread that sends it.
    void setObserver(Observer observer);

    /// From now on only `waitForTransfers` posts results, so that the frame in which one arrives does not
    /// depend on the machine's speed. For runs that must repeat exactly.
    void holdResults();

    /// Waits until the transfers under way have ended, or for `limit`; one that outlasts it is never waited
    /// for again. Then posts the held results for the next frame: those of the engine thread's requests in
    /// the order of sending, then the worker's. Engine thread only.
    void waitForTransfers(std::chrono::milliseconds limit);

    /// How many have started and not ended yet.
    int transfersUnderWay();

private:
    /// A transfer whose callback has not run yet.
    struct Pending {
        std::function<void(const HttpResponse&)> onResponse;
        bool fromEngineThread = false;
        bool waitedFor = false;
        bool posted = false;
        std::optional<HttpResponse> response;
    };

    void tellObserver(const HttpRequest& request);
    void deliver(TransferId id);

    // These need the lock.
    TransferThread& transferThread();
    void end(TransferId id, HttpResponse response);
    void post(TransferId id, Pending& pending);

    const std::string _serverOrigin;
    const bool _offline;
    const std::thread::id _engineThread = std::this_thread::get_id();

    std::mutex _mutex;
    std::condition_variable _transferEnded;
    std::map<TransferId, Pending> _pending;
    Observer _observer;
    bool _holdsResults = false;
    /// Made for the first transfer.
    std::unique_ptr<TransferThread> _transferThread;
};

}  // namespace engine
