#pragma once

#include "engine/widgets/Widget.h"

namespace qelvar {

/// What a `TableView` shows for one row. The table places it by its centre.
class TableViewCell : public engine::Widget {
public:
    bool init() { return true; }
};

}  // namespace qelvar
