/*
 * Gives an otherwise plain widget its size and nothing more.
 */
#include "framework/optional/widgets/Spacer.h"

namespace qelvar {

bool Spacer::init(engine::Size size) {
    setContentSize(size);
    return true;
}

}  // namespace qelvar
