/*
 * Keeps the list of announced event packages and takes each from announcement to unpacked folder.
 * checkUpdate adds or removes records by the server's reply, a new or failed one is downloaded,
 * and the end of the download is matched back to its record by address and unpacked on the
 * IoWorker. The state in each record steers this: it decides whether an announcement starts a
 * download and whether a finished unpacking still counts. The list is saved when a package
 * succeeds, fails or is removed, not when a download begins.
 */
#include "framework/optional/events/EventAssetManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/AppHooks.h"
#include "framework/online/NetworkUtils.h"
#include "framework/optional/events/EventJson.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr char kCacheFolder[] = "event_cache";
constexpr char kPermanentFolder[] = "event_permanent";
/// MessagePack, whatever the name says.
constexpr char kListFile[] = "/assets.json";
constexpr char kActivityPath[] = "activity";

}  // namespace

EventAssetManager& EventAssetManager::shared() {
    return singleton<EventAssetManager>();
}

EventAssetManager::EventAssetManager()
    : _cacheFolder(Files::shared().writablePath() + kCacheFolder),
      _permanentFolder(Files::shared().writablePath() + kPermanentFolder) {
    // The folders come first, as the list lives in the cache folder and later saves write there.
    createCacheDir();
    createPermanentDir();
    loadLocalAssets();
}

void EventAssetManager::createCacheDir() {
    if (!Files::shared().isFolder(_cacheFolder)) Files::shared().createFolder(_cacheFolder);
}

void EventAssetManager::createPermanentDir() {
    if (!Files::shared().isFolder(_permanentFolder)) Files::shared().createFolder(_permanentFolder);
    // Added even when the folder already exists, because the search path must be set up again in
    // each run.
    Files::shared().addSearchPath(_permanentFolder);
}

// ---- What the server announces

void EventAssetManager::checkUpdate() {
    NetworkUtils::GET(kActivityPath, [](bool ok, const std::string& text) {
        // A failed request or a reply without "activities" leaves the list as it is, so being
        // offline removes no event.
        if (!ok) return;
        const Json reply = parseJson(text);
        if (!hasMember(reply, "activities")) return;
        EventAssetManager& manager = shared();
        for (const Json& activity : elements(member(reply, "activities"))) {
            if (integerOrFlag(member(activity, "enable")) != 0) {
                const auto received = makeRef<EventAsset>();
                from_json(activity, *received);
                manager.addAsset(received);
            } else if (EventAsset* listed = manager.findAssetById(opt(activity, "id", 0))) {
                // Removal needs an entry that is present and disabled; an event merely absent from
                // the reply stays listed.
                manager.removeAsset(listed);
            }
        }
    });
}

// Matches by id. An unknown event is listed and downloaded, and a listed one is downloaded again
// only if it is Announced or Failed, so repeated checks neither restart a running download nor
// fetch a Ready package anew.
void EventAssetManager::addAsset(EventAsset* received) {
    EventAsset* listed = findAssetById(received->id);
    if (!listed) {
        _assets.emplace_back(received);
        downloadAsset(received);
        return;
    }
    if (listed->st != EventAsset::Announced && listed->st != EventAsset::Failed) return;
    // The listed record is the one that a download's end is matched to, by its address.
    listed->name = received->name;
    // Updated before the download starts, because onFileTaskSuccess and onFileTaskFailure find the
    // record by this address.
    listed->resource = received->resource;
    downloadAsset(listed);
}

void EventAssetManager::downloadAsset(EventAsset* asset) {
    _downloadStartTimes[asset->id] = Clock::shared().now();
    app::reportEvent("EVT_download_start", {{"evt_id", asset->id}});
    // Set before the request goes out, so that a callback which sets a later state is not
    // overwritten.
    asset->st = EventAsset::Downloading;
    getDownloader().download({.requestUrl = asset->resource, .storagePath = getZipStoragePath(*asset)});
}

// Creates the downloader on first use and connects its callbacks once; later calls return the same
// one.
Downloader& EventAssetManager::getDownloader() {
    if (!_downloader) {
        _downloader.emplace();
        _downloader->setOnSuccess([this](const DownloadTask& task) { onFileTaskSuccess(task); });
        _downloader->setOnError([this](const DownloadTask& task, const DownloadError& error) {
            onFileTaskFailure(task, error.text);
        });
    }
    return *_downloader;
}

// ---- The end of a download

void EventAssetManager::onFileTaskSuccess(const DownloadTask& task) {
    const RefPtr<EventAsset> asset = findAssetByUrl(task.requestUrl);
    // No record has this address any more, for instance because the event was removed during the
    // download, so there is nothing to unpack.
    if (!asset) return;
    // Both paths are worked out before the job is queued, so the worker needs neither the record
    // nor the list.
    IoWorker::shared().enqueueForResult(
        [zipPath = getZipStoragePath(*asset), folder = getUnzipStoragePath(*asset)] {
            const bool unpacked = unpack(zipPath, folder);
            // The archive goes only once its content is unpacked; after a failure it stays on
            // disk.
            if (unpacked) Files::shared().remove(zipPath);
            return unpacked;
        },
        [asset](bool unpacked) { shared().finishUnpacking(asset, unpacked); });
}

// Settles the state after unpacking. The caller's reference keeps the record alive even if
// removeAsset took it off the list meanwhile, which is why the Removed state can still be seen
// here.
void EventAssetManager::finishUnpacking(EventAsset* asset, bool unpacked) {
    if (asset->st == EventAsset::Removed) {
        // Removed while it was being unpacked, so it stays removed, and what the worker wrote meanwhile goes
        // too, unless the event is listed anew and those are its files now.
        if (findAssetById(asset->id)) return;
        Files::shared().removeFolder(getUnzipStoragePath(*asset));
        Files::shared().remove(getZipStoragePath(*asset));
        return;
    }
    if (unpacked) {
        asset->st = EventAsset::Ready;
        const auto start = _downloadStartTimes.find(asset->id);
        // downloadAsset noted the start under the same id. The clock is read again only now, so
        // the duration includes unpacking: begun at 1000 and finished at 1042, it is 42.
        const std::time_t since = start == _downloadStartTimes.end() ? 0 : start->second;
        app::reportEvent("EVT_download_success",
                         {{"evt_id", asset->id}, {"duration", Clock::shared().now() - since}});
    } else {
        app::reportEvent("EVT_decompress_fail", {{"evt_id", asset->id}});
        asset->st = EventAsset::Failed;
    }
    saveLocalAssets();
}

void EventAssetManager::onFileTaskFailure(const DownloadTask& task, const std::string& error) {
    EventAsset* asset = findAssetByUrl(task.requestUrl);
    if (!asset) return;
    app::reportEvent("EVT_download_fail", {{"evt_id", asset->id}, {"err", error}});
    // Failed lets the next announcement of the event start the download again.
    asset->st = EventAsset::Failed;
    saveLocalAssets();
}

// Unpacks on the calling thread and leaves both the archive and the record's state as they are;
// the download path does its own unpacking on the worker.
bool EventAssetManager::decompressAsset(const EventAsset& asset) const {
    return unpack(getZipStoragePath(asset), getUnzipStoragePath(asset));
}

void EventAssetManager::removeAsset(EventAsset* asset) {
    // The list may hold the last reference, and the record is still needed after the caller's
    // pointer would have gone stale.
    const RefPtr<EventAsset> removed = asset;
    // Whoever else holds the record learns of the removal from this state: finishUnpacking
    // discards its result, and BaseEventStore::getActiveEvent drops its event.
    removed->st = EventAsset::Removed;
    Files::shared().removeFolder(getUnzipStoragePath(*removed));
    Files::shared().remove(getZipStoragePath(*removed));
    std::erase(_assets, removed);
    saveLocalAssets();
}

// ---- The list

std::string EventAssetManager::getListPath() const {
    return _cacheFolder + kListFile;
}

void EventAssetManager::loadLocalAssets() {
    const Json list = parseMsgPackFile(getListPath());
    for (const Json& record : recordsOf(member(list, "assets"))) {
        const auto asset = makeRef<EventAsset>();
        from_json(record, *asset);
        _assets.push_back(asset);
    }
    // Those downloads ended with the run that began them.
    for (const RefPtr<EventAsset>& asset : _assets) {
        // A record can be saved as Downloading when another package finishes first. Left so,
        // addAsset would skip it in each later run; as Failed it is fetched again.
        if (asset->st == EventAsset::Downloading) asset->st = EventAsset::Failed;
    }
}

void EventAssetManager::saveLocalAssets() const {
    Json records = Json::array();
    for (const RefPtr<EventAsset>& asset : _assets) records.push_back(*asset);
    // Replaces the whole file on the calling thread, unlike the event values, which go through the
    // worker.
    Files::shared().write(getListPath(), toMsgPack({{"assets", records}}));
}

// Returns references of its own, so the result stays valid when the list changes afterwards.
std::vector<RefPtr<EventAsset>> EventAssetManager::getAssets() const {
    std::vector<RefPtr<EventAsset>> ready;
    std::ranges::copy_if(_assets, std::back_inserter(ready),
                         [](const RefPtr<EventAsset>& asset) { return asset->st == EventAsset::Ready; });
    return ready;
}

EventAsset* EventAssetManager::getFirstAsset() const {
    return findAsset([](EventAsset* asset) { return asset->st == EventAsset::Ready; });
}

// Gives the first match in list order, or null. The pointer carries no reference, so a caller that
// may remove the record has to hold one first.
EventAsset* EventAssetManager::findAsset(const Predicate& predicate) const {
    const auto found =
        std::ranges::find_if(_assets, [&](const RefPtr<EventAsset>& asset) { return predicate(asset); });
    return found == _assets.end() ? nullptr : found->get();
}

EventAsset* EventAssetManager::findAssetById(int id) const {
    return findAsset([id](EventAsset* asset) { return asset->id == id; });
}

EventAsset* EventAssetManager::findAssetByUrl(const std::string& url) const {
    return findAsset([&url](EventAsset* asset) { return asset->resource == url; });
}

// ---- Paths

std::string EventAssetManager::getZipStoragePath(const EventAsset& asset) const {
    // The archive lies beside the folder it unpacks into: id 7 gives "7.zip" and "7".
    return _cacheFolder + '/' + std::to_string(asset.id) + ".zip";
}

std::string EventAssetManager::getUnzipStoragePath(const EventAsset& asset) const {
    return _cacheFolder + '/' + std::to_string(asset.id);
}

// Moves one file of a package out of the cache folder, so that removeAsset no longer deletes it.
// The relative path is kept, and the permanent folder is a search path. Nothing moves if the
// target's folder cannot be made.
void EventAssetManager::moveToPermanentStorage(const EventAsset& asset,
                                               const std::string& relativePath) const {
    const std::string target = _permanentFolder + '/' + relativePath;
    if (Files::shared().createFolder(basename(target)))
        Files::shared().rename(asset.getPath(relativePath), target);
}

// Returns the folder part, not the file name that the usual basename gives: "a/b.png" gives "a". A
// path without a separator comes back whole.
std::string basename(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(0, separator);
}

}  // namespace qelvar
