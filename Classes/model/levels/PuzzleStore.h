#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/model/levels/Puzzle.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/levels/PuzzleLoadResult.h"
#include "framework/util/ListenerList.h"

class PuzzleChangedListener {
public:
    /// The catalogue has been replaced.
    virtual void onPuzzleChanged() = 0;

protected:
    ~PuzzleChangedListener() = default;
};

class PuzzleLoadListener {
public:
    /// Heard for every picture, whoever asked for it. The level can be played only after `Downloaded`, and
    /// `data` is null when there was no package to read. A listener that keeps it holds it in a `RefPtr`.
    virtual void onPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data) = 0;

protected:
    ~PuzzleLoadListener() = default;
};

/// The catalogue of pictures: the server's last, or else the one that the app comes with. It loads a picture
/// on request, and fetches the packages of the coming ones ahead of the player. Engine thread only.
class PuzzleStore {
public:
    static PuzzleStore& shared();
    void onCreated();

    // ---- The catalogue. An entry lasts until the catalogue is replaced, unless it is held in a `RefPtr`.

    const PuzzleList& getPuzzles() const { return _puzzles; }
    std::vector<int> getPuzzleIds() const;

    // Null when there is none.
    Puzzle* getFirstPuzzle() const;
    Puzzle* findPuzzleById(int id) const;
    /// One that can be loaded with no network.
    Puzzle* randomCachedPuzzle() const;
    Puzzle* randomFinishedPuzzle() const;

    /// Signs in, asks the server for its catalogue, and then restarts the preloading. Ignored while it runs.
    void checkUpdate();

    void addListener(PuzzleChangedListener* listener) { _changeListeners.add(listener); }
    void removeListener(PuzzleChangedListener* listener) { _changeListeners.remove(listener); }

    // ---- Loading

    /// Ends in one report to the load listeners, which may come before it returns. A request for a picture
    /// that is being loaded shares that load's report. When an update fails, an older build on disk is used.
    void loadPuzzleData(Puzzle* puzzle);

    void addLoadListener(PuzzleLoadListener* listener) { _loadListeners.add(listener); }
    void removeLoadListener(PuzzleLoadListener* listener) { _loadListeners.remove(listener); }

    /// Fetches, one at a time, the packages of the ten pictures after the newest that is unlocked. It takes
    /// the place of any earlier preloading.
    void startPreload();

    // ---- Files

    /// The server's last catalogue.
    static std::string getCacheFile();
    /// The folder of one picture's packages.
    static std::string getCacheDir(int id);
    /// Where the package from this address is kept. Its folder is made.
    static std::string getCacheFile(int id, const std::string& url);
    static std::string getStorageFile(const Puzzle* puzzle);
    /// The asset that stands in for a package's or thumbnail's address, if the app comes with it.
    static std::string getBuiltinFile(const std::string& url);
    /// Deletes the picture's files other than the package of this entry.
    static void cleanOldFile(const Puzzle* puzzle);

private:
    /// Seconds from one package to the next, while none fails.
    static constexpr float kShortestPreloadBackOff = 0.5f;

    static void prepareDataCache();
    static void saveCache(const Json& payload);
    void loadCache();
    void setPuzzles(PuzzleList puzzles);
    void assignPuzzleIndexs();
    void loadGameProgressions();
    void notifyChanged();
    void loadPuzzleFromServer();
    void applyServerCatalogue(const Json& payload);

    /// The path of a usable package of the picture, in any build.
    static std::optional<std::string> findPackage(int id);
    void onPackageFetched(Puzzle* puzzle, PuzzleLoadResult result);
    void loadNextTextures();
    void onTexturesLoaded(bool ok);
    void notifyPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data);

    void preloadPuzzleData();
    void onPreloaded(PuzzleLoadResult result);

    qelvar::ListenerList<PuzzleChangedListener> _changeListeners;
    qelvar::ListenerList<PuzzleLoadListener> _loadListeners;
    PuzzleList _puzzles;
    bool _refreshing = false;

    std::set<int> _loadingIds;
    /// Levels share the texture caches, so they take turns. The first is loading its textures.
    std::deque<engine::RefPtr<PuzzleData>> _textureQueue;

    /// Counts the restarts, so that a late answer to an earlier run is told from one to this.
    unsigned _preloadRun = 0;
    /// The index of the entry before the next to fetch.
    int _preloadCursor = 0;
    int _preloadCount = 0;
    float _preloadBackOff = kShortestPreloadBackOff;
};
