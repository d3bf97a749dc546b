/*
 * Shows a long list through a small set of cells. A reload pools the visible cells, asks the data
 * source for counts and heights and stores the bottom edge of each row; binary searches in these
 * edges then tell which rows a scroll position shows. Jumps and scroll steps end in
 * `_ensureVisibleCells`, which pools the cells outside that range and requests the absent ones.
 * Cells must be pooled before the edges are rebuilt, because both are keyed by row index.
 */
#include "framework/lists/TableView.h"

#include <algorithm>

namespace qelvar {

using engine::Vec2;

bool TableView::init(engine::Size size) {
    setContentSize(size);
    setBounceEnabled(true);
    setDirection(Direction::Vertical);
    return true;
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    _dataSource = dataSource;
    reloadData();
}

void TableView::setPadding(float top, float bottom) {
    _paddingTop = top;
    _paddingBottom = bottom;
}

// ---- Reloading

void TableView::reloadData() {
    _recycleAll();
    // Read before the update, which resizes the inner container and may move it.
    const Vec2 position = innerContainerPosition();
    const engine::Size size = innerContainerSize();
    _updateCellPositions();
    // After `_recycleAll`, an empty pool means that no cell has been shown yet, so there is no
    // place to keep.
    if (!_recycledCells.empty()) {
        // A list of unchanged length may be pulled past an end just now, and must not snap back.
        setInnerContainerPosition(innerContainerSize() == size ? position : withinBounds(position));
    }
    _ensureVisibleCells();
}

void TableView::reloadAndKeepPosition() {
    if (!_dataSource) return;
    _recycleAll();
    _updateCellPositions();
    // Resizing the inner container has kept the distance from the top.
    jumpToPosition(innerContainerPosition());
}

void TableView::reloadAndJumpToPosition(Vec2 position) {
    if (!_dataSource) return;
    _recycleAll();
    _updateCellPositions();
    jumpToPosition(position);
}

void TableView::reloadAndJumpToItem(int section, int row) {
    if (!_dataSource) return;
    _recycleAll();
    _updateCellPositions();
    jumpToItem(section, row);
}

// Heights are first summed downwards, then turned into y values once the total is known. In a view
// 300 high with a top padding of 10, rows of 100 and 50 get the bottoms 190 and 140: a short list
// hangs from the top.
void TableView::_updateCellPositions() {
    _sectionEnds.clear();
    _cellBottoms.clear();
    if (!_dataSource) return;

    float rowsHeight = 0;
    for (int section = 0, sections = _dataSource->numOfSections(); section < sections; ++section) {
        for (int row = 0, rows = _dataSource->numOfCellsInSection(section); row < rows; ++row) {
            rowsHeight += _dataSource->heightOfCell(section, row);
            _cellBottoms.push_back(rowsHeight);
        }
        _sectionEnds.push_back(_rowCount());
    }
    if (_cellBottoms.empty()) return;

    const float height = std::max(contentSize().height, _paddingTop + rowsHeight + _paddingBottom);
    for (float& bottom : _cellBottoms) bottom = height - _paddingTop - bottom;
    setInnerContainerSize({contentSize().width, height});
}

// ---- Moving

void TableView::jumpToPosition(Vec2 position) {
    // A scroll still under way would carry the list off from its new place.
    stopAutoScroll();
    setInnerContainerPosition(position);
    _ensureVisibleCells();
}

void TableView::jumpToItem(int section, int row) {
    jumpToPosition(_getCellPosition(section, row));
}

void TableView::scrollToItem(int section, int row, float duration) {
    scrollTo(_getCellPosition(section, row), duration);
}

void TableView::moveInnerContainer(Vec2 offset, bool mayOvershoot) {
    ScrollView::moveInnerContainer(offset, mayOvershoot);
    _ensureVisibleCells();
}

// ---- Where the rows are

std::optional<int> TableView::_getIndex(int section, int row) const {
    if (section < 0 || section >= std::ssize(_sectionEnds)) return std::nullopt;
    if (row < 0 || row >= _sectionEnds[section] - _sectionStart(section)) return std::nullopt;
    return _sectionStart(section) + row;
}

// The first section that ends after the index holds it, which skips empty sections: with ends 3, 3
// and 5, index 3 is row 0 of section 2.
TableView::IndexPath TableView::_getIndexPath(int index) const {
    const int section =
        static_cast<int>(std::ranges::upper_bound(_sectionEnds, index) - _sectionEnds.begin());
    return {section, index - _sectionStart(section)};
}

/// The number of rows when there is none.
int TableView::_firstRowEndingBelow(float y) const {
    // The edges descend, hence `std::greater`. With bottoms 190 and 140, a y of 160 gives 1 and a
    // y of 100 gives 2, the row count.
    return static_cast<int>(std::ranges::upper_bound(_cellBottoms, y, std::greater()) - _cellBottoms.begin());
}

float TableView::_rowCenterY(int index) const {
    const auto [section, row] = _getIndexPath(index);
    return _cellBottoms[index] + _dataSource->heightOfCell(section, row) / 2;
}

Vec2 TableView::_getCellPosition(int section, int row) const {
    const std::optional<int> index = _getIndex(section, row);
    // The container's y is what brings the row's centre to mid-view: in a view 300 high, a centre
    // at 500 needs -350, before the bounds are applied.
    return index ? withinBounds({0, contentSize().height / 2 - _rowCenterY(*index)}) : Vec2();
}

// ---- Cells

TableViewCell* TableView::getCell(int section, int row) {
    const std::optional<int> index = _getIndex(section, row);
    return index ? getCellByIdx(*index) : nullptr;
}

TableViewCell* TableView::getCellByIdx(int index) {
    _ensureCellAt(index);
    const auto found = _visibleCells.find(index);
    return found == _visibleCells.end() ? nullptr : found->second;
}

void TableView::_ensureVisibleCells() {
    if (_cellBottoms.empty()) return;
    // The container moves down by negative y, so at -350 the view starts 350 above the container's
    // bottom.
    const float windowBottom = -innerContainerPosition().y;
    const int topRow = _firstRowEndingBelow(windowBottom + contentSize().height);
    const int first = topRow < _rowCount() ? topRow : 0;
    // The row that crosses the lower edge still counts; the clamp covers a view that reaches below
    // the last row.
    const int last = std::min(_firstRowEndingBelow(windowBottom), _rowCount() - 1);

    // No iterator is kept, because a cell that leaves may call back into the table.
    while (!_visibleCells.empty() && _visibleCells.begin()->first < first)
        _recycle(_visibleCells.begin()->first);
    while (!_visibleCells.empty() && _visibleCells.rbegin()->first > last)
        _recycle(_visibleCells.rbegin()->first);
    for (int index = first; index <= last; ++index) _ensureCellAt(index);
}

void TableView::_ensureCellAt(int index) {
    if (index < 0 || index >= _rowCount() || _visibleCells.contains(index)) return;
    const Vec2 center{contentSize().width / 2, _rowCenterY(index)};
    const auto [section, row] = _getIndexPath(index);
    TableViewCell* cell = _dataSource->cellAtIndex(section, row);
    // Nothing is stored for an empty row, so the data source is asked again at the next pass.
    if (!cell) return;
    cell->setPosition(center);
    // Entered before `addChild`, so that a request for this row during the adding finds the cell
    // instead of making a second one.
    _visibleCells[index] = cell;
    addChild(cell);
}

void TableView::_recycle(int index) {
    // The reference keeps the cell alive between leaving its parent and entering the pool. Its map
    // entry goes first, so `onContentRemoved` has nothing left to erase.
    const engine::RefPtr<TableViewCell> cell = _visibleCells.extract(index).mapped();
    cell->removeFromParent(false);
    _recycledCells.push_back(cell);
}

void TableView::_recycleAll() {
    while (!_visibleCells.empty()) _recycle(_visibleCells.begin()->first);
}

// The map holds plain pointers, so a cell removed by other means must leave it too. Such a cell
// does not enter the pool.
void TableView::onContentRemoved(Node* child) {
    std::erase_if(_visibleCells, [child](const auto& entry) { return entry.second == child; });
}

}  // namespace qelvar
