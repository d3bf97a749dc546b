#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "framework/util/Json.h"

namespace qelvar {

/// The state behind `ZQStats`. Events gather in the pending batch. When it is time to upload, that becomes
/// the reporting batch, which is sent at every check until the server confirms it; the server knows a repeat
/// by its "uuid". Each batch is mirrored in a MessagePack file.
///
/// The batches and their files belong to the worker.
class ZQStatsImpl {
public:
    static ZQStatsImpl& shared();

    ZQStatsImpl();
    /// Has the worker take up the batches of the last run.
    void onCreated();

    // ---- On the engine thread

    void onAppEnterBackground();
    void onAppEnterForeground();

    // ---- On any thread

    /// An object with "eventType", and perhaps "params".
    void addEvent(Json event);
    static void setRealTimeEvents(std::vector<std::string> names);

    // ---- On the worker

    /// Deletes the file of the reporting batch.
    void clearCache();

private:
    static void performInOffThread(std::function<void(ZQStatsImpl&)> task);
    void onReportAccepted(const std::string& uuid);

    // On the worker.
    void loadCached();
    void saveToCache() const;
    void appendEvent(const Json& event);
    bool shouldReportNow() const;
    void reportToServerIfNeed();
    void dropReportingBatch(const std::string& uuid);

    // Each is null, or an object with a "uuid" and "events", an array that is not empty.
    Json _pendingBatch;
    Json _reportingBatch;

    std::atomic<bool> _inBackground = false;
    /// Of the last upload that succeeded.
    std::atomic<std::time_t> _lastReportTime = 0;
    std::chrono::steady_clock::time_point _sessionStart;
    const std::string _clientVersion;
};

/// 16 random letters and digits. Safe on any thread.
std::string genUuid();

}  // namespace qelvar
