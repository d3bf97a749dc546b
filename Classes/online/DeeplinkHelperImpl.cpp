/*
 * Holds or opens links, depending on `_ready`. `open` splits the path and gives a bonus token to
 * `BonusHandler`; `openPendingUrl` ends the holding for good.
 */
#include "Classes/online/DeeplinkHelperImpl.h"

#include <exception>
#include <utility>
#include <vector>

#include "Classes/home/BonusHandler.h"
#include "Classes/online/Url.h"
#include "engine/core/Singleton.h"
#include "framework/text/Split.h"

namespace {

constexpr char kBonusField[] = "b";

}  // namespace

DeeplinkHelperImpl& DeeplinkHelperImpl::shared() {
    return engine::singleton<DeeplinkHelperImpl>();
}

bool DeeplinkHelperImpl::open(const std::string& url) {
    if (!_ready) {
        _pendingUrl = url;
        return false;
    }
    try {
        // The path comes decoded, without dot segments or empty ones, so "/x/../b//T%41" reads as "/b/TA".
        const std::vector<std::string> fields = qelvar::split(Url(url).path(), '/');
        // The leading slash makes the first field empty: "/b/TA" splits into "", "b" and "TA".
        if (fields.size() < 3 || fields[1] != kBonusField) return false;
        handleToken(fields[2]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DeeplinkHelperImpl::openPendingUrl() {
    // Must come before `open`, which would otherwise just hold the link again.
    _ready = true;
    if (_pendingUrl.empty()) return false;
    open(std::exchange(_pendingUrl, {}));
    return true;
}

void DeeplinkHelperImpl::handleToken(const std::string& token) {
    BonusHandler::shared().redeemToken(token);
}
