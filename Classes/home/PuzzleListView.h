#pragma once

#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/ui/TabListView.h"

class PuzzleWidget;

/// The home screen's list of the catalogue's pictures, two to a row, and after them a card that promises
/// more. It opens at the player's current picture, and follows the catalogue while it is on screen.
class PuzzleListView : public TabListView, public PuzzleChangedListener {
public:
    /// Once the picture's classic round has been won, the player is asked for the round first. Does nothing
    /// for null or a locked picture.
    static void loadAndStartGame(Puzzle* puzzle);

    bool init(engine::Size size) override;

    /// To the row of the current picture.
    void jumpToDefaultPosition();

    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    qelvar::TableViewCell* cellAtIndex(int section, int row) override;

    void onPuzzleChanged() override;
    void onEnter() override;
    void onExit() override;

private:
    void bindWidget(PuzzleWidget& widget, size_t index);

    PuzzleList _puzzles;
};
