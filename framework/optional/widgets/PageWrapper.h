#pragma once

#include "engine/widgets/Widget.h"

namespace qelvar {

/// One page of a `RecyclePageView`: an empty holder of a fixed size, for the content of the moment.
class PageWrapper : public engine::Widget {
public:
    bool init(engine::Size size);

    /// Null when it is empty.
    engine::Widget* content() const { return _content; }
    /// Replaces the content, which is cleaned up.
    void setContent(engine::Widget* content);
    /// Takes the content out, its actions and timers kept, and leaves the holder empty. The content lives to
    /// the end of the frame unless the caller keeps it. Null when it was empty.
    engine::Widget* recycle();

private:
    engine::Widget* _content = nullptr;
};

}  // namespace qelvar
