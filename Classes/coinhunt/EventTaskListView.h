#pragma once

#include <vector>

#include "Classes/model/coinhunt/EventTaskPuzzle.h"
#include "Classes/ui/TabListView.h"

/// The home screen's page of event tasks: a card for each, and after them one that promises more.
class EventTaskListView : public TabListView {
public:
    /// Hunts coins on a random won picture, while the task is open. Does nothing when the player has won
    /// none.
    static void loadAndStartGame(EventTaskPuzzle* task);

    bool init(engine::Size size) override;

    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    qelvar::TableViewCell* cellAtIndex(int section, int row) override;

private:
    std::vector<engine::RefPtr<EventTaskPuzzle>> _tasks;
};
