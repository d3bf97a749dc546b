#pragma once

#include "engine/widgets/ListView.h"

namespace engine {

/// A list whose items are pages: it always comes to rest with one of them centred, and a flick turns one.
/// Pages keep the sizes that they are given. It is horizontal, with no scroll bar, unless told otherwise,
/// and lets the mouse wheel through.
class PageView : public ListView {
public:
    PageView();

    /// The page nearest to the view's centre, so it changes halfway through a turn. -1 without pages.
    int currentPageIndex();
    Widget* currentPage() { return item(currentPageIndex()); }

    // The pages at the view's left and right (or top and bottom) edges: two in mid-turn, and the current
    // one at rest. Null without pages.
    Widget* firstVisiblePage();
    Widget* lastVisiblePage();

    // An index of no page does nothing.
    void jumpToPage(int index);
    void scrollToPage(int index);

protected:
    void moveInnerContainer(Vec2 offset, bool mayOvershoot) override;
    void onRelease(Vec2 velocity) override;
    bool onWheel(const Touch& /*touch*/) override { return false; }
    void arrange() override;

private:
    /// The page nearest to this fraction of the way from the view's first edge to its last.
    int indexAt(float fraction);
    Vec2 restingPosition(const Widget& page);

    /// The page to stay on when a layout moves them all.
    int _lastShownIndex = 0;
};

}  // namespace engine
