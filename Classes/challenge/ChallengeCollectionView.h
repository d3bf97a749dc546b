#pragma once

#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/ui/TabListView.h"

/// The home screen's challenge tab: a card for each collection of the catalogue, in its order, and one that
/// promises more. It follows the catalogue and the packs while it is on screen.
class ChallengeCollectionView : public TabListView, public CollectionChangedListener {
public:
    bool init(engine::Size size) override;

    void onEnter() override;
    void onExit() override;
    void onChallengeCollectionChanged() override;

    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    qelvar::TableViewCell* cellAtIndex(int section, int row) override;

private:
    void copyCollections();

    ChallengeCollectionList _collections;
};
