/*
 * Works out where a collection's pack lies, copies it there from the app's assets, and tells which
 * of its challenges are open, new or unfinished. The path is derived from the pack's address, so
 * from_json() has to fill in the pack before anything asks for it. ChallengeManager keeps the
 * count seen at the last visit and reads the challenges on request; the copying runs on the
 * IoWorker and reports through a callback.
 */
#include "Classes/model/challenge/ChallengeCollection.h"

#include <algorithm>

#include "Classes/model/challenge/ChallengeManager.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/io/Paths.h"
#include "framework/util/Md5.h"

using namespace engine;

namespace {

constexpr char kBuiltinFolder[] = "challenge/";
constexpr char kPackExtension[] = ".zip";

/// Texts by language; a value that is no text reads as an empty one.
qelvar::LocalizedText readTexts(const Json& object) {
    qelvar::LocalizedText texts;
    for (const auto& [language, text] : qelvar::members(object))
        texts[language] = qelvar::valueOf<std::string>(text).value_or("");
    return texts;
}

}  // namespace

const std::string& ChallengeCollection::getStorageFile() {
    // Worked out once and then kept, so a later change to pack.url would not move the file.
    if (_storageFile.empty()) {
        // The manager makes the folder.
        ChallengeManager::shared();
        _storageFile = ChallengeManager::getCacheDir() + md5(pack.url) + kPackExtension;
    }
    return _storageFile;
}

std::string ChallengeCollection::getSoundsCacheDir() {
    // Only the pack's own ending: the writable folder's path may hold ".zip" too.
    return replaceEnding(getStorageFile(), kPackExtension, "/");
}

bool ChallengeCollection::isCached() {
    return Files::shared().size(getStorageFile()) == pack.size;
}

void ChallengeCollection::downloadFromBuiltin(const Done& done) {
    const std::string asset = kBuiltinFolder + md5(pack.url) + kPackExtension;
    // Resolved here and copied into the job, because getStorageFile() may write the member that
    // the engine thread uses.
    const std::string target = getStorageFile();
    IoWorker::shared().enqueueForResult(
        [asset, target] {
            Files& files = Files::shared();
            const std::string source = files.fullPath(asset);
            if (source.empty()) return false;
            const std::optional<Bytes> content = files.read(source);
            // An empty asset counts as a failure and is not written.
            return content && !content->empty() && files.write(target, *content);
        },
        [self = RefPtr(this), done](bool ok) {
            if (done) done(ok);
        });
}

int ChallengeCollection::getUnlockedPuzzleCount() const {
    return static_cast<int>(std::ranges::count_if(challenges, [](const auto& c) { return !c->isLocked(); }));
}

bool ChallengeCollection::hasNewPuzzle() const {
    // With 5 open at the last visit and 7 now this is true, until visit() stores the 7.
    return ChallengeManager::shared().getVisitPuzzleCount(id) < getUnlockedPuzzleCount();
}

bool ChallengeCollection::hasUnfinishedPuzzle() const {
    return std::ranges::any_of(challenges, [](const auto& c) { return !c->isLocked() && !c->isFinished(); });
}

void ChallengeCollection::visit() {
    ChallengeManager::shared().setVisitPuzzleCount(id, getUnlockedPuzzleCount());
}

void ChallengeCollection::loadPuzzles(const PuzzlesCallback& callback) {
    // An empty list stands for "not read yet", so a collection that turned out to have no
    // challenges asks the manager again each time.
    if (challenges.empty()) {
        ChallengeManager::shared().loadPuzzles(this, callback);
    } else if (callback) {
        callback(challenges);
    }
}

ChallengePuzzle* ChallengeCollection::getPuzzle(int index) const {
    // The sign is checked before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < std::ssize(challenges) ? challenges[static_cast<size_t>(index)].get()
                                                        : nullptr;
}

std::string ChallengeCollection::getNameEN() const {
    const auto english = names.find("en");
    return english == names.end() ? std::string() : english->second;
}

void from_json(const Json& json, ChallengeCollection& collection) {
    opt_to(json, "id", collection.id);
    collection.names = readTexts(qelvar::member(json, "name"));

    const Json& attributes = qelvar::member(json, "attr");
    const Json& resource = qelvar::member(attributes, "resource");
    opt_to(resource, "url", collection.pack.url);
    opt_to(resource, "md5", collection.pack.md5);
    opt_to(resource, "size", collection.pack.size);
    collection.descriptions = readTexts(qelvar::member(attributes, "desc"));
}
