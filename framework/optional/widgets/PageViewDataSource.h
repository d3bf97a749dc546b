#pragma once

namespace engine {
class Widget;
}

namespace qelvar {

/// Fills the pages of a `RecyclePageView`.
class PageViewDataSource {
public:
    virtual ~PageViewDataSource() = default;

    virtual int numOfPages() = 0;
    /// The content of the page at `index`, which the view then adds as a child of that page.
    virtual engine::Widget* pageAtIndex(int index) = 0;
};

}  // namespace qelvar
