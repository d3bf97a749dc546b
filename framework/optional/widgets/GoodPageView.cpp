#include "framework/optional/widgets/GoodPageView.h"

#include "framework/nodes/Nodes.h"
#include "framework/optional/widgets/GoodPageItem.h"

namespace qelvar {

using namespace engine;

bool GoodPageView::init() {
    setContentSize(visibleSize());
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
    return true;
}

void GoodPageView::moveInnerContainer(Vec2 offset, bool mayOvershoot) {
    PageView::moveInnerContainer(offset, mayOvershoot);
    if (currentPageIndex() >= 0) ensureVisiblePage();
}

void GoodPageView::ensureVisiblePage() {
    // A page that builds its content may change the list; the walk goes over the pages as they were.
    const std::vector<RefPtr<Widget>> pages = items();
    const float screenWidth = visibleSize().width;
    const float containerX = innerContainerPosition().x;

    const int count = static_cast<int>(pages.size());
    int first = 0;
    int last = count - 1;
    bool lastFound = false;
    for (int i = 0; i < count; ++i) {
        const Widget& page = *pages[static_cast<size_t>(i)];
        const float halfWidth = page.contentSize().width * page.scale().x / 2;
        const float middle = containerX + page.position().x;
        if (middle + halfWidth <= 0) first = i + 1;
        if (!lastFound && middle - halfWidth >= screenWidth) {
            last = i - 1;
            lastFound = true;
        }
    }

    for (int i = 0; i < count; ++i) {
        Widget* page = pages[static_cast<size_t>(i)];
        const bool onScreen = i >= first && i <= last;
        page->setVisible(onScreen);
        if (!onScreen) continue;
        if (auto* item = dynamic_cast<GoodPageItem*>(page)) item->onPageVisible();
    }
}

}  // namespace qelvar
