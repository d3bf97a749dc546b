#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/challenge/CollectionChangedListener.h"
#include "Classes/model/packages/OnlineResListener.h"
#include "Classes/model/packages/ResourcePkg.h"
#include "framework/util/ListenerList.h"

/// The challenge mode's catalogue, which comes as the resource package "challenge", and the player's counts
/// of it, kept in "game.db". It sees that every collection's pack is in its folder, and that nothing else
/// stays there. Listeners hear when the catalogue has been read and when the packs it waited for have come.
/// Engine thread only.
class ChallengeManager final : public OnlineResListener {
public:
    using PuzzlesCallback = ChallengeCollection::PuzzlesCallback;
    using DataCallback = std::function<void(ChallengePuzzleData* data)>;

    /// The first call reads the catalogue; what that reading asks of the manager finds it.
    static ChallengeManager& shared();
    ChallengeManager();
    ~ChallengeManager();
    void onCreated() { loadCollections(); }

    /// Where the packs lie; it ends in "/".
    static std::string getCacheDir();

    /// Without a package, everything stays as it is. A package without a list of collections keeps the
    /// collections; the counts are read again and the listeners hear of it either way.
    void loadCollections();
    /// Fetches the packs that are missing, from the app or else from the network.
    void downloadCollectionData();
    /// Adds the catalogue's challenges to the collection's list. The callback, if any, gets the list.
    void loadPuzzles(ChallengeCollection* collection, const PuzzlesCallback& callback = {});
    /// The callback, if any, gets a new record, or null when the catalogue has none.
    void loadPuzzleData(ChallengePuzzle* challenge, const DataCallback& callback = {});

    // ---- Counts, kept in "game.db"

    int getStartCount(int challengeId);
    void addStartCount(int challengeId);
    /// As read at the last loading of the catalogue, and added since.
    int getFinishCount(int challengeId) const;
    void addFinishCount(int challengeId);
    /// How many challenges of the collection were open at the player's last visit.
    int getVisitPuzzleCount(int collectionId);
    void setVisitPuzzleCount(int collectionId, int count);
    /// Forgets the counts, for a player whose progress has gone.
    void clearCache();

    void addCollectionChangedListener(CollectionChangedListener* listener) { _listeners.add(listener); }
    void removeCollectionChangedListener(CollectionChangedListener* listener) { _listeners.remove(listener); }
    void notifyCollectionChanged();
    /// Whether some collection has challenges opened since the player's last visit.
    bool hasNew() const;

    /// Asks the server for a newer catalogue, once signed in.
    void checkUpdate();
    /// Deletes what lies in the packs' folder and belongs to no collection.
    void cleanOutDateFiles();

    void onResourceUpdated(ResourcePkg* package) override;

    /// In the catalogue's order. A view that keeps a copy holds the collections until it drops it.
    ChallengeCollectionList collections;

private:
    void fetchPack(ChallengeCollection* collection);
    void onPackFetched(ChallengeCollection* collection, bool ok);

    std::map<int, int> _startCounts;
    std::map<int, int> _finishCounts;
    std::map<int, int> _visitCounts;
    engine::RefPtr<ResourcePkg> _package;
    qelvar::ListenerList<CollectionChangedListener> _listeners;
    /// Packs being copied or downloaded, over every loading of the catalogue.
    int _pendingFetches = 0;
};
