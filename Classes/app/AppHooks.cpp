// The hooks for fonts are in AppFonts.cpp, and the one for layouts is beside `CustomNodeMaker`.
#include "framework/AppHooks.h"

#include <string_view>

#include "Classes/online/AccountStore.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"

float getBannerAdHeight() {
    return AdManager::shared().getBannerHeight();
}

bool isBannerOnTop() {
    return false;
}

// Gives back the same pointer for an event whose name begins with one of the four prefixes, and
// null for others. The match is case-sensitive and looks at the start alone:
// "Ad_rewarded_revive_show" passes, while "ad_show" does not. The name must not be null, since a
// string view is built from it.
const char* getZQelvarKey(const char* eventName) {
    for (const char* prefix : {"game", "challenge", "Ad_", "Puzzle_DL"}) {
        // The result is not a copy, so it lives only as long as the caller's string.
        if (std::string_view(eventName).starts_with(prefix)) return eventName;
    }
    return nullptr;
}

void qelvar::app::reportEvent(const std::string& name) {
    Stats::onEvent(name);
}

void qelvar::app::reportEvent(const std::string& name, const Json& params) {
    Stats::onEvent(name, params);
}

void qelvar::app::addCommonEventParameters(const Json& params) {
    Stats::addCommonParameters(params);
}

void qelvar::app::clearCommonEventParameters(const std::vector<std::string>& keys) {
    Stats::clearCommonParameters(keys);
}

void qelvar::app::playClickSound() {
    Sounds::playEffect(Sounds::EffectType::CLICK);
}

std::string qelvar::app::sessionToken() {
    return AccountStore::shared().getToken();
}

int64_t qelvar::app::accountId() {
    return AccountStore::shared().getAccountId();
}

void qelvar::app::signOut() {
    AccountStore::shared().signOut();
}
