#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "framework/lists/TableViewCell.h"
#include "framework/lists/TableViewDataSource.h"

namespace qelvar {

/// A vertical list that has cells only for the rows in view. A cell that leaves the view goes into a pool as
/// it is, timers and actions included, and the data source takes it from there for another row.
///
/// An index counts rows through all sections, from the top. A cell may reload the table, or remove itself,
/// in its own click.
class TableView : public engine::ScrollView {
public:
    bool init(engine::Size size);

    /// Not owned. Reloads.
    void setDataSource(TableViewDataSource* dataSource);

    /// Empty space above the first row and below the last, from the next reload on.
    void setPadding(float top, float bottom);

    /// Asks for all rows anew. A list that has had cells keeps its distance from the bottom, as far as its
    /// ends allow.
    void reloadData();

    // These do nothing without a data source.
    /// Keeps the distance from the top, as far as the ends allow.
    void reloadAndKeepPosition();
    void reloadAndJumpToPosition(engine::Vec2 position);
    void reloadAndJumpToItem(int section, int row);

    /// To a position of the inner container, even one past its ends.
    void jumpToPosition(engine::Vec2 position);

    // These centre a row, as far as the ends allow. A row that does not exist stands for the bottom end.
    void jumpToItem(int section, int row);
    void scrollToItem(int section, int row, float duration);

    // These make the cell when it is out of view; it stays until the next scroll step. Null for no row.
    TableViewCell* getCell(int section, int row);
    TableViewCell* getCellByIdx(int index);

    /// Takes the longest-waiting `T` out of the pool, autoreleased. Null when there is none.
    template <class T>
    T* dequeueCell() {
        for (auto pooled = _recycledCells.begin(); pooled != _recycledCells.end(); ++pooled) {
            if (T* cell = dynamic_cast<T*>(pooled->get())) {
                cell->keepForFrame();
                _recycledCells.erase(pooled);
                return cell;
            }
        }
        return nullptr;
    }

protected:
    void moveInnerContainer(engine::Vec2 offset, bool mayOvershoot) override;
    void onContentRemoved(Node* child) override;

private:
    struct IndexPath {
        int section = 0;
        int row = 0;
    };

    int _rowCount() const { return static_cast<int>(_cellBottoms.size()); }
    int _sectionStart(int section) const { return section == 0 ? 0 : _sectionEnds[section - 1]; }
    std::optional<int> _getIndex(int section, int row) const;
    IndexPath _getIndexPath(int index) const;
    int _firstRowEndingBelow(float y) const;
    float _rowCenterY(int index) const;
    /// The position of the inner container that centres a row.
    engine::Vec2 _getCellPosition(int section, int row) const;

    void _updateCellPositions();
    void _ensureVisibleCells();
    void _ensureCellAt(int index);
    void _recycle(int index);
    void _recycleAll();

    TableViewDataSource* _dataSource = nullptr;
    std::vector<engine::RefPtr<TableViewCell>> _recycledCells;
    /// By index; children of the inner container.
    std::map<int, TableViewCell*> _visibleCells;
    /// For each section, the index after its last row.
    std::vector<int> _sectionEnds;
    /// For each row, the y of its bottom edge in the inner container. They descend.
    std::vector<float> _cellBottoms;
    float _paddingTop = 0;
    float _paddingBottom = 0;
};

}  // namespace qelvar
