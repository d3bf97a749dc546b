#pragma once

namespace qelvar {

class TableViewCell;

/// Tells a `TableView` what it lists. After the counts or heights change, the table must be reloaded.
class TableViewDataSource {
public:
    virtual int numOfSections() = 0;
    virtual int numOfCellsInSection(int section) = 0;
    virtual float heightOfCell(int section, int row) = 0;

    /// A cell with no parent that shows this row: one from `TableView::dequeueCell`, or else a new one.
    /// Null leaves the row empty.
    virtual TableViewCell* cellAtIndex(int section, int row) = 0;

protected:
    ~TableViewDataSource() = default;
};

}  // namespace qelvar
