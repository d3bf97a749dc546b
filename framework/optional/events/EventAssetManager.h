#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/Downloader.h"
#include "framework/optional/events/EventAsset.h"

namespace qelvar {

/// Keeps the events that the game server announces, and the package of each: it downloads the zips of the
/// enabled ones into its cache folder, unpacks each into a folder named after the event's id, and deletes
/// those that the server disables. The list outlives the run; every download is reported to analytics.
/// Engine thread only; the unpacking runs on the input/output worker.
///
/// A zip is unpacked only when every entry stays inside the event's folder, and counts as ready only when
/// every entry was written whole and matched its checksum.
class EventAssetManager {
public:
    using Predicate = std::function<bool(EventAsset*)>;

    static EventAssetManager& shared();

    EventAssetManager();

    void createCacheDir();
    /// Also makes the folder's files findable by their relative paths.
    void createPermanentDir();

    /// Asks the server for its events, and downloads, retries or deletes accordingly.
    void checkUpdate();
    /// Lists a new event, or brings a listed one that is not ready to the record's name and address, and
    /// downloads it. A listed event that is being downloaded, or is ready, stays as it is.
    void addAsset(EventAsset* received);
    void downloadAsset(EventAsset* asset);
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onFileTaskFailure(const engine::DownloadTask& task, const std::string& error);
    /// Unpacks the asset's zip into its folder, there and then. Files written before a failure stay.
    bool decompressAsset(const EventAsset& asset) const;
    /// Deletes its files and takes it off the list for good.
    void removeAsset(EventAsset* asset);

    void loadLocalAssets();
    void saveLocalAssets() const;

    /// Those that are ready, in the order of the list.
    std::vector<engine::RefPtr<EventAsset>> getAssets() const;
    /// The first that is ready, or null.
    EventAsset* getFirstAsset() const;
    EventAsset* findAsset(const Predicate& predicate) const;
    EventAsset* findAssetById(int id) const;
    EventAsset* findAssetByUrl(const std::string& url) const;

    std::string getZipStoragePath(const EventAsset& asset) const;
    std::string getUnzipStoragePath(const EventAsset& asset) const;

    /// Moves a file of the event's folder to the same relative path in the permanent folder, where it
    /// outlives the event.
    void moveToPermanentStorage(const EventAsset& asset, const std::string& relativePath) const;

private:
    /// Whether every entry was written. `zipPath` and `folder` are absolute.
    static bool unpack(const std::string& zipPath, const std::string& folder);

    engine::Downloader& getDownloader();
    void finishUnpacking(EventAsset* asset, bool unpacked);
    std::string getListPath() const;

    const std::string _cacheFolder;
    const std::string _permanentFolder;
    std::vector<engine::RefPtr<EventAsset>> _assets;
    /// By event id: when its latest download of this run began.
    std::unordered_map<int, std::time_t> _downloadStartTimes;
    std::optional<engine::Downloader> _downloader;
};

/// The parent folder of a path: what comes before its last "/" or backslash (empty when that is the first
/// character), or the whole path when it has neither.
std::string basename(const std::string& path);

}  // namespace qelvar
