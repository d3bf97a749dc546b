#pragma once

#include "engine/widgets/PageView.h"

namespace qelvar {

/// A screen-wide horizontal pager that shows only the pages that lie on the screen, and tells each page
/// that is a `GoodPageItem` when it comes into view, so that it can build its content then.
class GoodPageView : public engine::PageView {
public:
    /// As wide and high as the screen, and it bounces.
    virtual bool init();

    /// Hides the pages that are off the screen, and shows the others. A page that only touches an edge of
    /// the screen counts as off it.
    virtual void ensureVisiblePage();

protected:
    void moveInnerContainer(engine::Vec2 offset, bool mayOvershoot) override;
};

}  // namespace qelvar
