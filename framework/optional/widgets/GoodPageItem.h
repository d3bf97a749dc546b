#pragma once

namespace qelvar {

/// Mixed into a page of a `GoodPageView` that builds its content only when it first comes into view.
class GoodPageItem {
public:
    virtual ~GoodPageItem() = default;

    /// Builds the content, the first time only.
    void onPageVisible();

    /// Called once, by `onPageVisible`.
    virtual void loadPageContent() = 0;

    bool contentLoaded = false;
};

}  // namespace qelvar
