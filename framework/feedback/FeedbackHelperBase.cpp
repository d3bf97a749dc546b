/*
 * Gives the default skin parameters, a null JSON value.
 */
#include "framework/feedback/FeedbackHelperBase.h"

#include <nlohmann/json.hpp>

namespace qelvar {

Json FeedbackHelperBase::getSkinConfig() {
    return nullptr;
}

}  // namespace qelvar
