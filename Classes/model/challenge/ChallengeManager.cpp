/*
 * Turns the package's list into collections, brings missing packs into the cache folder and
 * answers for the player's counts. Everything starts in loadCollections, which goes from the list
 * to the packs, the puzzles and the counts, and runs again when the package is updated. Fetches
 * end in onPackFetched, where the last one cleans the folder and tells the listeners. The counts
 * are maps in front of the database, and each change goes to both.
 */
#include "Classes/model/challenge/ChallengeManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "Classes/model/packages/OnlineResManager.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/Stats.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/text/Format.h"

using namespace engine;

namespace {

constexpr char kPackageName[] = "challenge";
constexpr char kCacheFolder[] = "collection_cache/";
constexpr char kCollectionsEntry[] = "folders";

// A listing may hold the folder itself and its parent, as in "collection_cache/../".
// cleanOutDateFiles must pass over them, or it would delete the whole cache or what lies around
// it.
bool isFolderLink(const std::string& path) {
    return path.ends_with("./") || path.ends_with("../");
}

}  // namespace

ChallengeManager& ChallengeManager::shared() {
    return singleton<ChallengeManager>();
}

ChallengeManager::ChallengeManager() {
    // The folder has to be there before the first pack is stored in it.
    Files::shared().createFolder(getCacheDir());
    OnlineResManager::shared().addListener(this);
}

ChallengeManager::~ChallengeManager() {
    // The resource manager was given a bare pointer, which must not outlast this object.
    OnlineResManager::shared().removeListener(this);
}

std::string ChallengeManager::getCacheDir() {
    return Files::shared().writablePath() + kCacheFolder;
}

void ChallengeManager::loadCollections() {
    _package = OnlineResManager::shared().loadRes(kPackageName);
    if (!_package) return;

    if (const Json list = _package->loadMsgpack(kCollectionsEntry); list.is_array()) {
        // Drops only this list's references; a fetch that is still running holds its collection
        // itself.
        collections.clear();
        for (const Json& record : qelvar::elements(list))
            from_json(record, *collections.emplace_back(makeRef<ChallengeCollection>()));
    }
    if (!collections.empty()) {
        downloadCollectionData();
        for (ChallengeCollection* collection : collections) loadPuzzles(collection);
    }

    // Emptied first, so that no count outlives its record. Finish counts are read all at once
    // here, while start counts are asked for one by one in getStartCount.
    _finishCounts.clear();
    DbHelper::shared().queryAllChallengeFinishCount(_finishCounts);
    DbHelper::shared().queryVisitPuzzleCount(_visitCounts);
    notifyCollectionChanged();
}

void ChallengeManager::downloadCollectionData() {
    for (ChallengeCollection* collection : collections) {
        if (!collection->isCached()) fetchPack(collection);
    }
}

void ChallengeManager::fetchPack(ChallengeCollection* collection) {
    // Counted before the request, so that the callback finds it counted however soon it comes. A
    // pack counts once, even when the app has no copy and the network is tried next.
    ++_pendingFetches;
    collection->downloadFromBuiltin([this, collection = RefPtr(collection)](bool ok) {
        if (ok) return onPackFetched(collection, true);
        OnlineResManager::shared().downloadFile(
            collection->pack, collection->getStorageFile(),
            [this, collection](bool ok) { onPackFetched(collection, ok); });
    });
}

void ChallengeManager::onPackFetched(ChallengeCollection* collection, bool ok) {
    if (ok) collection->extractSoundsIfAny();
    // A failed fetch counts down too, so one missing pack does not hold up the rest. With three
    // packs under way the count goes 2, 1, 0, and only the third call goes on to clean and notify.
    if (--_pendingFetches > 0) return;

    cleanOutDateFiles();
    notifyCollectionChanged();
}

void ChallengeManager::cleanOutDateFiles() {
    std::set<std::string> keep;
    for (ChallengeCollection* collection : collections) {
        keep.insert(collection->getStorageFile());
        keep.insert(collection->getSoundsCacheDir());
    }

    Files& files = Files::shared();
    for (const std::string& path : files.list(getCacheDir())) {
        // Paths are compared as text, so a collection must spell its paths just as the listing
        // does, with "/" at the end of a folder.
        if (isFolderLink(path) || keep.contains(path)) continue;
        if (path.ends_with("/")) {
            removeDirectoryRecursively(path);
        } else {
            files.remove(path);
        }
    }
}

void ChallengeManager::loadPuzzles(ChallengeCollection* collection, const PuzzlesCallback& callback) {
    if (!_package) {
        if (callback) callback({});
        return;
    }

    // Collection 12 has its challenges in the entry "f12"; loadPuzzleData likewise finds challenge
    // 305 in "p305".
    const Json list = _package->loadMsgpack(qelvar::formatText("f%d", collection->id));
    if (list.is_array()) {
        ChallengePuzzleList& challenges = collection->challenges;
        for (const Json& record : qelvar::elements(list))
            from_json(record, *challenges.emplace_back(makeRef<ChallengePuzzle>()));
        // Numbers the whole list, not just the new records, so that each index matches its
        // position.
        for (size_t index = 0; index < challenges.size(); ++index) {
            challenges[index]->index = static_cast<int>(index);
            challenges[index]->collection = collection;
        }
    }
    if (callback) callback(collection->challenges);
}

void ChallengeManager::loadPuzzleData(ChallengePuzzle* challenge, const DataCallback& callback) {
    RefPtr<ChallengePuzzleData> data;
    if (_package) {
        if (const Json record = _package->loadMsgpack(qelvar::formatText("p%d", challenge->id));
            !record.is_null()) {
            data = makeRef<ChallengePuzzleData>();
            from_json(record, *data);
            // Comes after from_json, so the challenge's own picture replaces the one that the
            // record names.
            data->setChallenge(challenge);
            data->keepForFrame();
        }
    }
    if (callback) callback(data.get());
}

int ChallengeManager::getStartCount(int challengeId) {
    // The entry is added with 0 and filled only if it is new, so a challenge is asked for once,
    // even when its stored count is 0.
    const auto [entry, isNew] = _startCounts.try_emplace(challengeId, 0);
    if (isNew) entry->second = DbHelper::shared().queryChallengeStartCount(challengeId);
    return entry->second;
}

void ChallengeManager::addStartCount(int challengeId) {
    // The stored count, not 0, is where a count that has not been asked for goes on from.
    _startCounts[challengeId] = getStartCount(challengeId) + 1;
    // Must follow the line above. With 4 starts stored, a first query made after this one would
    // find 5 and the map would go to 6.
    DbHelper::shared().addChallengeStartCount(challengeId);
}

int ChallengeManager::getFinishCount(int challengeId) const {
    const auto entry = _finishCounts.find(challengeId);
    return entry == _finishCounts.end() ? 0 : entry->second;
}

void ChallengeManager::addFinishCount(int challengeId) {
    ++_finishCounts[challengeId];
    DbHelper::shared().addChallengeFinishCount(challengeId);
    // Counts different challenges, not wins: winning challenge 7 twice and 9 once gives 2. This
    // holds because getFinishCount looks up without adding entries.
    Stats::setUserProperty("max_challenge", static_cast<int>(_finishCounts.size()));
}

int ChallengeManager::getVisitPuzzleCount(int collectionId) {
    return _visitCounts[collectionId];
}

void ChallengeManager::setVisitPuzzleCount(int collectionId, int count) {
    int& stored = _visitCounts[collectionId];
    // A collection without an entry reads as 0, so setting 0 for it writes nothing.
    if (stored == count) return;
    stored = count;
    DbHelper::shared().setVisitPuzzleCount(collectionId, count);
}

// Leaves the database alone. Start counts are then queried again on demand, but finish and visit
// counts begin at 0 until loadCollections reads them.
void ChallengeManager::clearCache() {
    _startCounts.clear();
    _finishCounts.clear();
    _visitCounts.clear();
}

void ChallengeManager::notifyCollectionChanged() {
    _listeners.notify(&CollectionChangedListener::onChallengeCollectionChanged);
}

bool ChallengeManager::hasNew() const {
    return std::ranges::any_of(collections,
                               [](const auto& collection) { return collection->hasNewPuzzle(); });
}

void ChallengeManager::checkUpdate() {
    AccountStore::shared().signInAnonymously([](bool ok) {
        if (ok) OnlineResManager::shared().checkUpdate(kPackageName);
    });
}

void ChallengeManager::onResourceUpdated(ResourcePkg* package) {
    // Updates of other packages arrive here as well and must not reload the catalogue.
    if (package->getName() == kPackageName) loadCollections();
}
