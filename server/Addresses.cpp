#include "server/Addresses.h"

namespace server {
namespace {

std::string versionFile(const std::string& folder, int version) {
    return "/files/" + folder + '/' + std::to_string(version) + ".zip";
}

std::string patchFile(const std::string& folder, int from, int to) {
    return "/patches/" + folder + '/' + std::to_string(from) + '/' + std::to_string(to);
}

}  // namespace

std::string publicUrl(const std::string& path) {
    return "https://" TROVIX_GAME_HOST + path;
}

std::string levelPath(int id, int build) {
    return versionFile("levels/" + std::to_string(id), build);
}

std::string levelPatchPath(int id, int fromBuild, int toBuild) {
    return patchFile("levels/" + std::to_string(id), fromBuild, toBuild);
}

std::string packagePath(const std::string& name, int version) {
    return versionFile("releases/" + name, version);
}

std::string packagePatchPath(const std::string& name, int fromVersion, int toVersion) {
    return patchFile("releases/" + name, fromVersion, toVersion);
}

std::string packageRecordPath(const std::string& name) {
    return "/releases/" + name + ".json";
}

}  // namespace server
