#pragma once

#include "Classes/ui/TabContent.h"
#include "framework/lists/TableView.h"

/// A tab page that is filled by one table, whose scroll position is its state. A subclass supplies the rows,
/// and makes itself the table's data source once it has them.
class TabListView : public TabContent, public qelvar::TableViewDataSource {
public:
    virtual bool init(engine::Size size);

    void saveState(qelvar::SceneState* state) override;
    void restoreState(qelvar::SceneState* state) override;
    void resize(engine::Size size) override;

    int numOfSections() override { return 1; }
    int numOfCellsInSection(int /*section*/) override { return 0; }
    float heightOfCell(int /*section*/, int /*row*/) override { return 0; }
    qelvar::TableViewCell* cellAtIndex(int section, int row) override;

protected:
    /// A child.
    qelvar::TableView* _tableView = nullptr;
};
