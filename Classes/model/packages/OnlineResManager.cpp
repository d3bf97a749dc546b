/*
 * Finds resource packages on disk, asks the server for updates and puts finished downloads in
 * place. A reply leads to a transfer of either a whole zip or a patch, and each transfer is listed
 * as a running task until it ends. Its address then leads back to the task, the file is checked as
 * a candidate, and a good package becomes current before listeners are told. Single files take the
 * same path through the downloader but report to callbacks.
 */
#include "Classes/model/packages/OnlineResManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/packages/VerifiedFiles.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/online/NetworkUtils.h"
#include "framework/util/Md5.h"

using namespace engine;
using qelvar::member;

namespace {

constexpr char kBuiltinFolder[] = "online_res/";
constexpr char kMetaSuffix[] = ".meta";

RefPtr<ResourcePkg> readMetaFile(const std::string& name, const std::string& path,
                                 ResourcePkg::Source source) {
    // Content that is not a map counts as no package, so callers need only test for null.
    const Json meta = qelvar::parseMsgPackFile(path);
    return meta.is_object() ? makeRef<ResourcePkg>(name, meta, source) : nullptr;
}

}  // namespace

OnlineResManager& OnlineResManager::shared() {
    return singleton<OnlineResManager>();
}

OnlineResManager::OnlineResManager() : _releaseFolder(Files::shared().writablePath() + "online_release/") {
    // Zips, patches and meta files are all written here, so the folder must exist before the first
    // download.
    Files::shared().createFolder(_releaseFolder);
}

void OnlineResManager::notifyResourceChanged(ResourcePkg* package) {
    _listeners.notify(&OnlineResListener::onResourceUpdated, package);
}

// ---- What is on disk

std::string OnlineResManager::getDataFile(const ResourcePkg* package) const {
    // The file name is a digest of the address, not of the content. Versions published at one
    // address therefore share a zip path, which makeCurrent has to allow for.
    return (package->isBuiltin() ? kBuiltinFolder : _releaseFolder) + md5(package->getResource().url);
}

std::string OnlineResManager::getMetaFile(const std::string& name) const {
    return _releaseFolder + name + kMetaSuffix;
}

std::string OnlineResManager::getBuiltinMetaFile(const std::string& name) const {
    return Files::shared().fullPath(kBuiltinFolder + name + kMetaSuffix);
}

bool OnlineResManager::verifyContent(const OnlineFile* file, const std::string& path) {
    return fileHasContent(path, file->size, file->md5);
}

ResourcePkg* OnlineResManager::loadRes(const std::string& name) {
    if (!staysInFolder(name)) return nullptr;
    // The map holds the reference that keeps the returned pointer valid. A name without a package
    // leaves a null entry, so the disk is searched again on the next call.
    RefPtr<ResourcePkg>& current = _packages[name];
    if (!current) current = loadCached(name);
    return current;
}

RefPtr<ResourcePkg> OnlineResManager::loadCached(const std::string& name) const {
    const auto downloaded = readMetaFile(name, getMetaFile(name), ResourcePkg::Source::Downloaded);
    const auto builtin = readMetaFile(name, getBuiltinMetaFile(name), ResourcePkg::Source::Builtin);
    if (!builtin) return downloaded;
    // A download wins only if it is strictly newer and its zip has the right size: 12 beats a
    // built-in 10, but 10 against 10 gives the built-in one. With no built-in version, the
    // download is returned even if its zip is missing, so callers that need the file test
    // isCached.
    const bool isNewer = downloaded && downloaded->getDataVersion() > builtin->getDataVersion();
    return isNewer && downloaded->isCached() ? downloaded : builtin;
}

bool OnlineResManager::saveMetaFile(const ResourcePkg* package) const {
    return Files::shared().write(getMetaFile(package->getName()), qelvar::toMsgPack(package->toMeta()));
}

void OnlineResManager::makeCurrent(ResourcePkg* package) {
    // `old` keeps the former version alive, as its data is still needed below.
    const RefPtr<ResourcePkg> old = std::exchange(_packages[package->getName()], package);
    // Without a new meta file, the next start will look for the old zip.
    if (!saveMetaFile(package)) return;
    // The old zip goes only after the new meta file is written. A built-in zip is left alone, and
    // so is one whose path the new version shares, since removing it would delete the file just
    // put in place.
    if (old && !old->isBuiltin() && old->getDataVersion() < package->getDataVersion() &&
        old->getDataFile() != package->getDataFile()) {
        Files::shared().remove(old->getDataFile());
    }
}

// ---- Starting downloads

void OnlineResManager::checkUpdate(const std::string& name) {
    if (!staysInFolder(name)) return;
    std::string path = "online_release/" + name;
    // A patch needs the old zip to work on, so the build is sent only when that zip is there. For
    // build 7 of "levels" the path ends in "levels/patch?build=7"; otherwise the plain name is
    // requested.
    if (const ResourcePkg* current = loadRes(name); current && current->isCached()) {
        path += "/patch?build=" + std::to_string(current->getDataVersion());
    }
    // The reply comes later, so the name is captured by value.
    qelvar::NetworkUtils::GET(path, [name](bool ok, const std::string& text) {
        if (ok) shared().onUpdateReply(name, qelvar::parseJson(text));
    });
}

// Takes two forms of reply: a record under the package's own name, which means a full download, or
// a payload with the version's record and perhaps a patch.
void OnlineResManager::onUpdateReply(const std::string& name, const Json& reply) {
    const Json& payload = member(reply, "payload");
    const bool isWhole = qelvar::hasMember(reply, name);
    // The key is matched literally, spelling included.
    const Json& record = isWhole ? member(reply, name) : member(payload, "lastestVersion");
    const auto package = makeRef<ResourcePkg>(name, record);
    // Checked here because several requests for one name may be waiting for replies at once; the
    // first usable reply starts the transfer and later ones are dropped while it runs.
    if (package->getResource().url.empty() || isUpdating(name)) return;

    const auto patch = member(payload, "patch").get<OnlineFile>();
    // A missing patch reads as an empty address and so leads to the full download.
    if (isWhole || patch.url.empty()) {
        downloadFullPkg(package);
    } else {
        downloadPatch(package, &patch);
    }
}

bool OnlineResManager::isUpdating(const std::string& name) const {
    return std::ranges::any_of(_runningTasks, [&](const RunningTask& task) {
        // Tasks for single files have no package and must be passed over.
        return task.package && task.package->getName() == name;
    });
}

void OnlineResManager::downloadFullPkg(ResourcePkg* package) {
    start({.package = package}, candidatePath(package->getDataFile()));
}

void OnlineResManager::downloadPatch(ResourcePkg* package, const OnlineFile* patch) {
    // The patch is copied into the task, since the caller's object is gone by the time the
    // transfer ends. It gets a path of its own because the candidate path is where the patched zip
    // will be written.
    start({.package = package, .patch = true, .file = *patch}, _releaseFolder + md5(patch->url) + ".patch");
}

void OnlineResManager::downloadFile(const OnlineFile& file, const std::string& path,
                                    const Callback& callback) {
    // Requests are matched by address alone, so the size and digest of the one that joins are not
    // used.
    if (const auto running = findRunningTask(file.url); running != _runningTasks.end()) {
        running->callbacks.push_back(callback);
    } else {
        start({.file = file, .path = path, .callbacks = {callback}}, candidatePath(path));
    }
}

void OnlineResManager::start(RunningTask task, const std::string& storagePath) {
    getDownloader().download({.requestUrl = task.getUrl(), .storagePath = storagePath});
    // Moved last, because the request above reads its address from the task.
    _runningTasks.push_back(std::move(task));
}

Downloader& OnlineResManager::getDownloader() {
    // Made on the first download. Its handlers hold `this`; being the last member declared, it is
    // destroyed before the task list they use.
    if (!_downloader) {
        _downloader.emplace();
        _downloader->setOnSuccess([this](const DownloadTask& transfer) { onFileTaskSuccess(transfer); });
        _downloader->setOnError(
            [this](const DownloadTask& transfer, const DownloadError&) { onFileTaskFailure(transfer); });
    }
    return *_downloader;
}

// ---- Ending them. A task leaves the list first, so that whoever hears of it can ask for the same again.

auto OnlineResManager::findRunningTask(const std::string& url) -> std::vector<RunningTask>::iterator {
    return std::ranges::find(_runningTasks, url, &RunningTask::getUrl);
}

auto OnlineResManager::takeRunningTask(const std::string& url) -> std::optional<RunningTask> {
    const auto running = findRunningTask(url);
    if (running == _runningTasks.end()) return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    RunningTask task = std::move(*running);
    _runningTasks.erase(running);
    return task;
}

void OnlineResManager::onFileTaskSuccess(const DownloadTask& transfer) {
    // A transfer whose task is no longer listed is ignored.
    if (const auto task = takeRunningTask(transfer.requestUrl)) {
        task->notifyResult(task->package ? finishPackage(*task, transfer.storagePath)
                                         : acceptCandidate(task->path, task->file.size, task->file.md5));
    }
}

void OnlineResManager::onFileTaskFailure(const DownloadTask& transfer) {
    // Listeners are not called for a package whose transfer failed; only callbacks hear of it.
    if (const auto task = takeRunningTask(transfer.requestUrl)) task->notifyResult(false);
}

bool OnlineResManager::finishPackage(const RunningTask& task, const std::string& storagePath) {
    ResourcePkg* package = task.package;
    const OnlineFile& resource = package->getResource();
    if (task.patch) {
        if (const ResourcePkg* current = loadRes(package->getName())) {
            // The result can be ignored: if patching fails, the check of the candidate below fails
            // as well.
            patchIntoCandidate(current->getDataFile(), storagePath, package->getDataFile(), resource.size);
        }
        Files::shared().remove(storagePath);
    }

    const bool verified = acceptCandidate(package->getDataFile(), resource.size, resource.md5);
    if (verified) {
        // Comes before the notification, so that a listener calling loadRes gets the new version.
        makeCurrent(package);
    } else if (task.patch) {
        // A patch that gives the wrong content is followed by the full zip. A full zip that fails
        // is not fetched again here, which rules out an endless loop.
        downloadFullPkg(package);
    }
    // Sent for a rejected file too. After a bad patch, listeners are called now and again when the
    // full zip has arrived.
    notifyResourceChanged(package);
    return verified;
}

const std::string& OnlineResManager::RunningTask::getUrl() const {
    // A patch task has a package as well, but what it transfers is the patch, so that address must
    // identify it.
    return package && !patch ? package->getResource().url : file.url;
}

void OnlineResManager::RunningTask::notifyResult(bool ok) const {
    for (const Callback& callback : callbacks) {
        if (callback) callback(ok);
    }
}

void removeDirectoryRecursively(const std::string& path) {
    Files::shared().removeFolder(path);
}
