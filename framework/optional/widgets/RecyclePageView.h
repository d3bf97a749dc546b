#pragma once

#include <vector>

#include "engine/widgets/PageView.h"

namespace qelvar {

class PageViewDataSource;
class PageWrapper;

/// A horizontal pager whose pages are empty holders: only the current page and its two neighbours get
/// their content from the data source, and a page two away gives its content back.
///
/// Contents given back are kept in `recycledPages` until the view is destroyed; it hands none of them out,
/// so a data source that wants to reuse them takes them from there.
class RecyclePageView : public engine::PageView {
public:
    /// Pages of this size; it bounces.
    virtual bool init(engine::Size size);

    /// Not owned; it must outlive the view, or be replaced first. Reloads.
    void setDataSource(PageViewDataSource* dataSource);
    PageViewDataSource* dataSource() const { return _dataSource; }

    /// Makes the pages anew, empty, as many as the data source has, and stays on the current page.
    void reloadData();

    /// In the order of giving back.
    std::vector<engine::RefPtr<engine::Widget>> recycledPages;

protected:
    void moveInnerContainer(engine::Vec2 offset, bool mayOvershoot) override;

private:
    void _ensureVisiblePages();
    void _ensurePageAt(int index);
    void _recyclePageAt(int index);
    void _recyclePage(PageWrapper* wrapper);

    PageWrapper* wrapperAt(int index) const;

    PageViewDataSource* _dataSource = nullptr;
};

}  // namespace qelvar
