/*
 * Filters events by name and hands the kept ones to the shared ZQStatsImpl as JSON with
 * "eventType" and, if given, "params". Events of other names are dropped here and leave no trace.
 */
#include "framework/online/ZQStats.h"

#include "framework/AppHooks.h"
#include "framework/online/ZQStatsImpl.h"

namespace qelvar {

namespace {

bool isKept(const std::string& name) {
    return name.starts_with("Game") || name.starts_with("Notification") || getZQelvarKey(name.c_str());
}

}  // namespace

void ZQStats::onAppLaunch() {
    // The call is made for its side effect: creating the instance starts the session clock and
    // loads the batches left on disk.
    ZQStatsImpl::shared();
}

void ZQStats::onAppEnterBackground() {
    ZQStatsImpl::shared().onAppEnterBackground();
}

void ZQStats::onAppEnterForeground() {
    ZQStatsImpl::shared().onAppEnterForeground();
}

void ZQStats::onEvent(const std::string& name) {
    if (isKept(name)) ZQStatsImpl::shared().addEvent({{"eventType", name}});
}

void ZQStats::onEvent(const std::string& name, const Json& params) {
    if (isKept(name)) ZQStatsImpl::shared().addEvent({{"eventType", name}, {"params", params}});
}

void ZQStats::onEvent(const std::string& name, const std::string& paramsText) {
    onEvent(name, parseJson(paramsText));
}

void ZQStats::setRealTimeEvents(std::vector<std::string> names) {
    ZQStatsImpl::setRealTimeEvents(std::move(names));
}

}  // namespace qelvar
