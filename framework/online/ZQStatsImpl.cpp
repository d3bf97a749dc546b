/*
 * Gathers events into batches, keeps them on disk and posts them to the game server. New events
 * join the pending batch, which is saved each time; when a report is due it becomes the reporting
 * batch, in memory and on disk, and is sent again until a reply accepts it. Meanwhile new events
 * fill another pending batch. The batches are touched only in tasks run through
 * performInOffThread, which is why they need no lock; replies come back through onReportAccepted,
 * which queues the removal.
 */
#include "framework/online/ZQStatsImpl.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/AppHooks.h"
#include "framework/online/NetworkUtils.h"
#include "framework/util/Dates.h"

namespace qelvar {

using namespace engine;

namespace {

// Checked before an event is added, so a batch holds up to 101 events and the 102nd is dropped.
constexpr size_t kMaxPendingEvents = 101;
constexpr size_t kEventsWorthAReport = 5;
constexpr float kSecondsBetweenReports = 300;
constexpr std::chrono::seconds kShortestSession{5};

// Needs its lock because names are replaced on the caller's thread while the worker looks them up.
class RealTimeEvents {
public:
    void replace(std::vector<std::string> names) {
        const std::lock_guard lock(_mutex);
        _names = std::move(names);
    }

    bool contains(const std::string& name) const {
        const std::lock_guard lock(_mutex);
        return std::ranges::find(_names, name) != _names.end();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _names;
};

std::string pendingPath() {
    return Files::shared().writablePath() + "stats.dat";
}

std::string reportingPath() {
    return Files::shared().writablePath() + "statsRep.dat";
}

/// The value as the server would read it. That differs where JSON text cannot hold it, as with a string that
/// is not UTF-8.
Json asUploaded(const Json& value) {
    return parseJsonQuietly(toJsonText(value));
}

/// Anything else might be refused by the server for ever, and so hold back every later batch.
bool isSoundBatch(const Json& batch) {
    const JsonRefs events = elements(member(batch, "events"));
    // The last test sends the batch through JSON text and back. A value that changes on the way,
    // such as a string that is not UTF-8, makes the batch unsound.
    return !opt(batch, "uuid", "").empty() && !events.empty() &&
           std::ranges::all_of(events, &Json::is_object) && asUploaded(batch) == batch;
}

/// Null for a missing file, and for a damaged one, which is deleted.
Json loadBatch(const std::string& path, const char* complaint) {
    const auto bytes = Files::shared().read(path);
    if (!bytes) return nullptr;
    Json batch = parseMsgPack(*bytes);
    if (isSoundBatch(batch)) return batch;
    Files::shared().remove(path);
    logError("%s", complaint);
    return nullptr;
}

}  // namespace

std::string genUuid() {
    constexpr size_t kLength = 16;
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // A stream has only 32 bits of seed, too few to tell the batches of all players apart.
    Random random = Chance::shared().newStream();
    // Mixes 32 random bits with the low 32 bits of the time, so two devices with equal random
    // seeds still differ unless their clocks agree as well.
    std::seed_seq seeds{static_cast<uint32_t>(random()), static_cast<uint32_t>(Clock::shared().now())};
    random.seed(seeds);

    std::string uuid(kLength, ' ');
    for (char& character : uuid) character = kAlphabet[random() % kAlphabet.size()];
    return uuid;
}

ZQStatsImpl& ZQStatsImpl::shared() {
    return singleton<ZQStatsImpl>();
}

ZQStatsImpl::ZQStatsImpl()
    : _sessionStart(Clock::shared().steadyTime()), _clientVersion(zumbra::getVersion()) {}

void ZQStatsImpl::onCreated() {
    // Loading and the first report share one task, so no other task can add an event before the
    // stored batches are in place.
    performInOffThread([](ZQStatsImpl& stats) {
        stats.loadCached();
        stats.reportToServerIfNeed();
    });
}

void ZQStatsImpl::onAppEnterBackground() {
    // Set before the event is queued, so that "end_session" is saved but does not by itself start
    // a report, unless it is a real-time event.
    _inBackground = true;
    // Rounded down to whole seconds: 4.9 seconds count as 4 and are not recorded, while 5.0 are,
    // with a duration of 5.
    const auto session =
        std::chrono::floor<std::chrono::seconds>(Clock::shared().steadyTime() - _sessionStart);
    if (session < kShortestSession) return;
    addEvent({{"eventType", "end_session"}, {"params", {{"duration", session.count()}}}});
}

void ZQStatsImpl::onAppEnterForeground() {
    _sessionStart = Clock::shared().steadyTime();
    // Cleared before the task is queued, since shouldReportNow holds back ordinary batches while
    // it is set.
    _inBackground = false;
    performInOffThread(&ZQStatsImpl::reportToServerIfNeed);
}

void ZQStatsImpl::addEvent(Json event) {
    performInOffThread([event = std::move(event)](ZQStatsImpl& stats) { stats.appendEvent(event); });
}

void ZQStatsImpl::setRealTimeEvents(std::vector<std::string> names) {
    singleton<RealTimeEvents>().replace(std::move(names));
}

void ZQStatsImpl::performInOffThread(std::function<void(ZQStatsImpl&)> task) {
    IoWorker::shared().enqueue([task = std::move(task)] { task(shared()); });
}

void ZQStatsImpl::onReportAccepted(const std::string& uuid) {
    // Only an accepted report restarts the waiting time; failed ones leave it as it was.
    _lastReportTime = Clock::shared().now();
    performInOffThread([uuid](ZQStatsImpl& stats) { stats.dropReportingBatch(uuid); });
}

// ---- On the worker

void ZQStatsImpl::loadCached() {
    _reportingBatch = loadBatch(reportingPath(), "failed to parse stats reporting");
    _pendingBatch = loadBatch(pendingPath(), "failed to parse stats cache");
}

void ZQStatsImpl::saveToCache() const {
    if (!_pendingBatch.empty()) Files::shared().write(pendingPath(), toMsgPack(_pendingBatch));
}

void ZQStatsImpl::clearCache() {
    Files::shared().remove(reportingPath());
}

void ZQStatsImpl::appendEvent(const Json& event) {
    if (member(_pendingBatch, "events").size() >= kMaxPendingEvents) {
        logInfo("too many events to report, ignore");
        return;
    }
    // The id is given once, with the first event, and stays with the batch through saving,
    // restarts and repeated sending.
    if (_pendingBatch.empty()) _pendingBatch["uuid"] = genUuid();

    // As it stands, one stray byte in it would make the whole file count as damaged.
    Json record = asUploaded(event);
    record["cliVer"] = _clientVersion;
    record["createdAt"] = Clock::shared().now();
    _pendingBatch["events"].push_back(std::move(record));

    saveToCache();
    reportToServerIfNeed();
}

bool ZQStatsImpl::shouldReportNow() const {
    if (app::sessionToken().empty()) return false;
    // An unaccepted batch goes first and without waiting, even in the background. Each call sends
    // it again until it is dropped.
    if (!_reportingBatch.empty()) return true;
    if (_pendingBatch.empty()) return false;

    const Json& events = member(_pendingBatch, "events");
    // Looking at the last event is enough, as this runs after each one is added. There is always a
    // last one: appendEvent adds an event to a new batch at once, and loadBatch refuses a batch
    // without any.
    if (singleton<RealTimeEvents>().contains(opt(events.back(), "eventType", ""))) return true;
    if (_inBackground) return false;
    // Within 300 seconds of an accepted report, four events wait and the fifth sends them; after
    // that, one event is enough.
    return elapsed(_lastReportTime) > kSecondsBetweenReports || events.size() >= kEventsWorthAReport;
}

void ZQStatsImpl::reportToServerIfNeed() {
    if (!shouldReportNow()) return;
    if (_reportingBatch.empty()) {
        _reportingBatch = std::exchange(_pendingBatch, nullptr);
        // Keeps the disk in step with memory. After a restart the batch is loaded as the reporting
        // one, with the same id, and the pending file is free for new events.
        Files::shared().rename(pendingPath(), reportingPath());
    }
    // Renewed for each attempt and kept in memory only; each event's own "createdAt" stays as it
    // was.
    _reportingBatch["clientTimestamp"] = Clock::shared().now();
    NetworkUtils::POST("event", _reportingBatch,
                       [uuid = opt(_reportingBatch, "uuid", "")](bool ok, const std::string&) {
                           if (ok) shared().onReportAccepted(uuid);
                       });
}

void ZQStatsImpl::dropReportingBatch(const std::string& uuid) {
    // A batch may be under way several times, and a newer one may have taken its place by the last reply.
    if (opt(_reportingBatch, "uuid", "") != uuid) return;
    clearCache();
    _reportingBatch = nullptr;
}

}  // namespace qelvar
