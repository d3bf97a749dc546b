#pragma once

#include "engine/widgets/Widget.h"

namespace qelvar {

/// An empty widget that takes room in a list or a row.
class Spacer : public engine::Widget {
public:
    bool init(engine::Size size);
};

}  // namespace qelvar
