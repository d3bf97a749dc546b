/*
 * Swaps a page's single content child in and out.
 */
#include "framework/optional/widgets/PageWrapper.h"

namespace qelvar {

using namespace engine;

bool PageWrapper::init(Size size) {
    setContentSize(size);
    return true;
}

void PageWrapper::setContent(Widget* content) {
    if (_content) _content->removeFromParent();
    _content = content;
    addChild(content);
}

Widget* PageWrapper::recycle() {
    if (!_content) return nullptr;
    Widget* content = std::exchange(_content, nullptr);
    // Comes before the removal, which may drop the last reference and leave the returned pointer
    // dangling.
    content->keepForFrame();
    content->removeFromParent(false);
    return content;
}

}  // namespace qelvar
