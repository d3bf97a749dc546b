/*
 * Feeds the challenge tab's table from its own copy of the catalogue's list. A change reported by
 * the manager replaces the copy and reloads the table, which asks for the cells again. The view
 * listens between onEnter and onExit.
 */
#include "Classes/challenge/ChallengeCollectionView.h"

#include "Classes/challenge/ChallengeCollectionCell.h"
#include "Classes/challenge/ChallengeListScene.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "framework/nodes/Factories.h"
#include "framework/scenes/Navigation.h"

using namespace engine;
using namespace qelvar;

namespace {

// The row is 10 higher than the card, which leaves the gap between cards.
constexpr float kRowHeight = 308;
constexpr Size kCellSize{696, 298};
constexpr float kTopPadding = 25;

}  // namespace

bool ChallengeCollectionView::init(Size size) {
    if (!TabListView::init(size)) return false;
    // The list is filled before the table gets its data source, so the first questions find the
    // right count.
    copyCollections();
    _tableView->setPadding(kTopPadding, 0);
    _tableView->setDataSource(this);
    return true;
}

void ChallengeCollectionView::copyCollections() {
    _collections = ChallengeManager::shared().collections;
}

void ChallengeCollectionView::onEnter() {
    TabListView::onEnter();
    ChallengeManager::shared().addCollectionChangedListener(this);
}

void ChallengeCollectionView::onExit() {
    // Covers are released for the whole list, not just for the rows in sight.
    for (const auto& collection : _collections) collection->unloadCoverImage();
    ChallengeManager::shared().removeCollectionChangedListener(this);
    TabListView::onExit();
}

void ChallengeCollectionView::onChallengeCollectionChanged() {
    copyCollections();
    _tableView->reloadData();
}

int ChallengeCollectionView::numOfCellsInSection(int /*section*/) {
    // The extra row is the coming-soon card: four collections give five rows, and an empty
    // catalogue still gives one.
    return static_cast<int>(_collections.size()) + 1;
}

float ChallengeCollectionView::heightOfCell(int /*section*/, int /*row*/) {
    return kRowHeight;
}

TableViewCell* ChallengeCollectionView::cellAtIndex(int /*section*/, int row) {
    // A reused cell may come from either kind of row, so both branches below set the content and
    // the callback.
    auto* cell = _tableView->dequeueCell<ChallengeCollectionCell>();
    if (!cell) cell = create<ChallengeCollectionCell>(kCellSize);
    if (!cell) return nullptr;

    if (row < std::ssize(_collections)) {
        ChallengeCollection* collection = _collections[row].get();
        cell->bind(collection);
        // The callback holds its own reference, so the collection outlives a change of the list
        // while the card can still be tapped.
        cell->callback = [collection = RefPtr(collection)] {
            collection->visit();
            pushScene<ChallengeListScene>(collection.get(), true);
        };
    } else {
        cell->bindComingSoon();
        // Removes the callback of a collection that the cell showed earlier.
        cell->callback = nullptr;
    }
    return cell;
}
