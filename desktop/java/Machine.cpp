/*
 * Describes this computer through `uname`, the time zone settings and the file system. Failures do
 * not throw; they lead to an empty text, "UTC" or 0.
 */
#include "desktop/java/Machine.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace desktop {
namespace {

utsname systemNames() {
    // Zeroed, so the names are empty texts if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

/// A zone's name, or the path of its file.
std::string timeZoneSetting() {
    constexpr std::string_view kSystemZone = "/etc/localtime";
    const char* variable = std::getenv("TZ");
    std::string_view setting = variable ? variable : kSystemZone;
    // POSIX allows a leading colon, as in ":Europe/Vienna".
    if (setting.starts_with(':')) setting.remove_prefix(1);
    if (setting != kSystemZone) return std::string(setting);
    std::error_code error;
    // The link's target names the zone. If it is no link, the path is empty and `timeZoneId`
    // answers "UTC".
    return std::filesystem::read_symlink(setting, error);
}

}  // namespace

std::string machineModel() {
    return std::string("Desktop ") + systemNames().machine;
}

std::string osVersion() {
    const utsname names = systemNames();
    return std::string(names.sysname) + ' ' + names.release;
}

std::string timeZoneId() {
    constexpr std::string_view kZoneFolder = "zoneinfo/";
    std::string zone = timeZoneSetting();
    // "/usr/share/zoneinfo/Europe/Vienna" becomes "Europe/Vienna"; a plain zone name has no such
    // folder and stays whole.
    if (const size_t at = zone.rfind(kZoneFolder); at != std::string::npos)
        zone.erase(0, at + kZoneFolder.size());
    return zone.empty() ? "UTC" : zone;
}

std::string countryOf(const std::string& languageTag) {
    std::string tag = languageTag;
    std::ranges::transform(tag, tag.begin(),
                           [](unsigned char c) { return c == '_' ? '-' : std::toupper(c); });
    std::istringstream subtags(tag);
    std::string subtag;
    std::getline(subtags, subtag, '-');  // The language itself.
    while (std::getline(subtags, subtag, '-')) {
        // Only a region has two letters here: "zh_Hans_CN" skips "HANS" and gives "CN", while "en"
        // and "es-419" give nothing.
        if (subtag.size() == 2) return subtag;
    }
    return {};
}

int64_t freeDiskSpace(const std::string& path) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

}  // namespace desktop
