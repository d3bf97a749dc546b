/*
 * Forwards to the current UpdateCheckerImpl, which holds all state; without one, showing returns
 * false and drops the factory.
 */
#include "framework/online/UpdateChecker.h"

#include "framework/online/UpdateCheckerImpl.h"

namespace qelvar {

void UpdateChecker::startCheck() {
    UpdateCheckerImpl::startCurrent();
}

bool UpdateChecker::showUpdateIfAny(UpdateDialogFactory factory) {
    UpdateCheckerImpl* checker = UpdateCheckerImpl::current();
    return checker && checker->showIfAny(std::move(factory));
}

}  // namespace qelvar
