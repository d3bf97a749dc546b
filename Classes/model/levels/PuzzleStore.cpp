/*
 * Keeps the list of pictures in memory and replaces it when the server offers a different one. At
 * the start it takes the saved catalogue, or the built-in one if that yields no entries. Every new
 * list goes through `setPuzzles`, which numbers the entries and gives them their default progress
 * before anyone is told. A refresh runs from `checkUpdate` through the sign-in and the request to
 * `applyServerCatalogue`, and `_refreshing` stays set until the last of these has answered.
 */
#include "Classes/model/levels/PuzzleStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/play/GameProgressData.h"
#include "Classes/online/AccountStore.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/online/NetworkUtils.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kCataloguePath[] = "puzzles/default?start=1&length=1000";

std::string findBuiltinThumbnail(const std::string& url) {
    const std::string asset = PuzzleStore::getBuiltinFile(url);
    return Files::shared().exists(asset) ? asset : "";
}

/// A picture with no package could never be played, so a list that holds one is no catalogue to take.
bool namesEveryPackage(const PuzzleList& puzzles) {
    return std::ranges::none_of(puzzles, [](const Puzzle* puzzle) { return puzzle->resource.empty(); });
}

Puzzle* randomAmong(const PuzzleList& puzzles, std::predicate<const Puzzle*> auto isCandidate) {
    std::vector<Puzzle*> candidates;
    std::ranges::copy_if(puzzles, std::back_inserter(candidates), isCandidate);
    // With no candidates the range below would run from 0 to -1. With three it runs from 0 to 2.
    if (candidates.empty()) return nullptr;
    return candidates.begin()[Chance::shared().random().integer(0, static_cast<int>(candidates.size()) - 1)];
}

}  // namespace

PuzzleStore& PuzzleStore::shared() {
    return singleton<PuzzleStore>();
}

void PuzzleStore::onCreated() {
    UrlImageLoader::getInstance().setBuiltinCacheCallback(findBuiltinThumbnail);
    prepareDataCache();
    loadCache();
}

std::vector<int> PuzzleStore::getPuzzleIds() const {
    std::vector<int> ids;
    for (const Puzzle* puzzle : _puzzles) ids.push_back(puzzle->id);
    return ids;
}

Puzzle* PuzzleStore::getFirstPuzzle() const {
    return _puzzles.empty() ? nullptr : _puzzles.front().get();
}

Puzzle* PuzzleStore::findPuzzleById(int id) const {
    const auto found = std::ranges::find(_puzzles, id, &Puzzle::id);
    return found == _puzzles.end() ? nullptr : found->get();
}

Puzzle* PuzzleStore::randomCachedPuzzle() const {
    // An older build counts too, since `findPackage` looks only for a recorded file of the right
    // size.
    return randomAmong(_puzzles, [](const Puzzle* puzzle) { return findPackage(puzzle->id).has_value(); });
}

Puzzle* PuzzleStore::randomFinishedPuzzle() const {
    return randomAmong(_puzzles, std::mem_fn(&Puzzle::isFinished));
}

void PuzzleStore::loadCache() {
    PuzzleList saved = readCatalogue(parseMsgPackFile(getCacheFile()));
    setPuzzles(saved.empty() ? readBuiltinCatalogue() : std::move(saved));
}

void PuzzleStore::setPuzzles(PuzzleList puzzles) {
    // This releases the old entries, so a plain pointer to one of them may dangle from here on.
    _puzzles = std::move(puzzles);
    assignPuzzleIndexs();
    loadGameProgressions();
}

void PuzzleStore::assignPuzzleIndexs() {
    // The index is the position in the list, counted from 0. The preloading does a binary search
    // on it, so it must rise along the list.
    for (int index = 0; Puzzle * puzzle : _puzzles) puzzle->index = index++;
}

void PuzzleStore::loadGameProgressions() {
    GameProgressData& progress = GameProgressData::shared();
    bool seeded = false;
    // `|=` does not short-circuit, so every picture gets its default even after the first has set
    // `seeded`. The progress is then saved once at most.
    for (const Puzzle* puzzle : _puzzles) seeded |= progress.setDefaultValueIfNeeded(puzzle->id);
    if (seeded) progress.save();
}

void PuzzleStore::notifyChanged() {
    _changeListeners.notify(&PuzzleChangedListener::onPuzzleChanged);
}

void PuzzleStore::checkUpdate() {
    // `exchange` sets the flag and returns its former value, so a second call leaves here while
    // the first is still under way. Each way out of the callbacks has to clear the flag, or no
    // later refresh could start.
    if (std::exchange(_refreshing, true)) return;
    AccountStore::shared().signInAnonymously([this](bool ok) {
        if (ok) return loadPuzzleFromServer();
        _refreshing = false;
    });
}

void PuzzleStore::loadPuzzleFromServer() {
    NetworkUtils::GET(kCataloguePath, [this](bool ok, const std::string& body) {
        if (ok) applyServerCatalogue(member(parseJson(body), "payload"));
        // The preloading restarts even when the request failed or the list is unchanged.
        startPreload();
        _refreshing = false;
    });
}

void PuzzleStore::applyServerCatalogue(const Json& payload) {
    PuzzleList offered = readCatalogue(payload);
    // Entries are compared pair by pair, so a mere change of order also counts as a new catalogue.
    // On a refusal the current list and the saved file both stay.
    if (offered.empty() || !namesEveryPackage(offered) ||
        std::ranges::equal(offered, _puzzles, &Puzzle::equals))
        return;
    setPuzzles(std::move(offered));
    notifyChanged();
    // The payload is saved as the server sent it, since `loadCache` passes the file through
    // `readCatalogue` again.
    saveCache(payload);
}
