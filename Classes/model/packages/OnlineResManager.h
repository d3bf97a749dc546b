#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Classes/model/packages/OnlineFile.h"
#include "Classes/model/packages/OnlineResListener.h"
#include "Classes/model/packages/ResourcePkg.h"
#include "engine/net/Downloader.h"
#include "framework/util/ListenerList.h"

/// Keeps the resource packages that the game server publishes up to date, and downloads single files. Only
/// what has been verified replaces what is on disk. Engine thread only.
///
/// A package's name is part of its file names: one that would lead out of their folder names no package.
class OnlineResManager {
public:
    using Callback = std::function<void(bool ok)>;

    static OnlineResManager& shared();

    OnlineResManager();

    /// The current version, downloaded or built in; null when there is neither. Hold on to it to keep it
    /// past an update.
    ResourcePkg* loadRes(const std::string& name);
    /// Fetches the version that the server names, if it names one and none is being fetched.
    void checkUpdate(const std::string& name);

    void addListener(OnlineResListener* listener) { _listeners.add(listener); }
    void removeListener(OnlineResListener* listener) { _listeners.remove(listener); }
    void notifyResourceChanged(ResourcePkg* package);

    /// The callback runs once, later, and hears whether the file arrived with its size and digest; it may ask
    /// for the file again. A request for an address that is being fetched joins that one, whose path holds.
    void downloadFile(const OnlineFile& file, const std::string& path, const Callback& callback);
    static bool verifyContent(const OnlineFile* file, const std::string& path);

    std::string getDataFile(const ResourcePkg* package) const;
    std::string getMetaFile(const std::string& name) const;
    /// Empty when there is none.
    std::string getBuiltinMetaFile(const std::string& name) const;

private:
    struct RunningTask {
        /// Null for a single file.
        engine::RefPtr<ResourcePkg> package;
        bool patch = false;
        /// The patch or the single file.
        OnlineFile file;
        /// Where the single file belongs.
        std::string path;
        std::vector<Callback> callbacks;

        const std::string& getUrl() const;
        void notifyResult(bool ok) const;
    };

    engine::RefPtr<ResourcePkg> loadCached(const std::string& name) const;
    bool saveMetaFile(const ResourcePkg* package) const;
    void makeCurrent(ResourcePkg* package);

    void onUpdateReply(const std::string& name, const Json& reply);
    bool isUpdating(const std::string& name) const;
    void downloadFullPkg(ResourcePkg* package);
    void downloadPatch(ResourcePkg* package, const OnlineFile* patch);
    void start(RunningTask task, const std::string& storagePath);

    engine::Downloader& getDownloader();
    std::vector<RunningTask>::iterator findRunningTask(const std::string& url);
    std::optional<RunningTask> takeRunningTask(const std::string& url);
    void onFileTaskSuccess(const engine::DownloadTask& transfer);
    void onFileTaskFailure(const engine::DownloadTask& transfer);
    bool finishPackage(const RunningTask& task, const std::string& storagePath);

    const std::string _releaseFolder;
    std::map<std::string, engine::RefPtr<ResourcePkg>> _packages;
    qelvar::ListenerList<OnlineResListener> _listeners;
    std::vector<RunningTask> _runningTasks;
    std::optional<engine::Downloader> _downloader;
};

/// Deletes a folder and all that it holds, if it is there and lies in the writable folder.
void removeDirectoryRecursively(const std::string& path);
