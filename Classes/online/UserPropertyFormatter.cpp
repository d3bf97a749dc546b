/*
 * Rounds property values by threshold rules kept in one shared map from property to formatter.
 */
#include "Classes/online/UserPropertyFormatter.h"

#include <map>

#include "engine/core/Singleton.h"

namespace {

/// By property.
auto& formatters() {
    return engine::singleton<std::map<std::string, UserPropertyFormatter>>();
}

}  // namespace

void UserPropertyFormatter::setFormatter(const std::string& property,
                                         std::vector<UserPropertyPrecision> rules) {
    formatters()[property] = UserPropertyFormatter(std::move(rules));
}

const UserPropertyFormatter& UserPropertyFormatter::getFormatter(const std::string& property) {
    // Asking for an unknown property adds an empty formatter to the map.
    return formatters()[property];
}

std::string UserPropertyFormatter::format(int value) const {
    int step = 1;
    for (const UserPropertyPrecision& rule : _rules) {
        // The last match wins, so thresholds belong in ascending order: with {10, 5} and {100,
        // 50}, 137 becomes "100".
        if (rule.threshold <= value) step = rule.step;
    }
    return std::to_string(value / step * step);
}
