#include "framework/optional/widgets/GoodPageItem.h"

namespace qelvar {

void GoodPageItem::onPageVisible() {
    if (contentLoaded) return;
    loadPageContent();
    contentLoaded = true;
}

}  // namespace qelvar
