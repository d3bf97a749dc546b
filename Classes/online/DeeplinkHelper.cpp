/*
 * Passes both calls on to the shared `DeeplinkHelperImpl`, which holds the state.
 */
#include "Classes/online/DeeplinkHelper.h"

#include "Classes/online/DeeplinkHelperImpl.h"

bool DeeplinkHelper::open(const std::string& url) {
    return DeeplinkHelperImpl::shared().open(url);
}

bool DeeplinkHelper::openPendingUrl() {
    return DeeplinkHelperImpl::shared().openPendingUrl();
}
