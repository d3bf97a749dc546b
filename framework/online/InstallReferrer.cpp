/*
 * Posts the referrer to the game server and stores a flag in the preferences when that succeeds;
 * the sender does not consult the flag, so callers check it first to avoid a repeat.
 */
#include "framework/online/InstallReferrer.h"

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "framework/online/NetworkUtils.h"
#include "framework/util/Json.h"

namespace qelvar {

namespace {

constexpr char kReportedKey[] = "inst_ref_reported";

}  // namespace

bool isInstallReferrerReported() {
    return engine::Preferences::shared().boolFor(kReportedKey);
}

void reportInstallReferrer(const std::string& text) {
    NetworkUtils::POST("user/installRef", parseJson(text), [](bool ok, const std::string&) {
        if (ok) engine::Preferences::shared().setBool(kReportedKey, true);
    });
}

}  // namespace qelvar
