#pragma once

// Where things lie on the server. A path starts with "/"; those below "/files/" are also paths in the content
// folder.

#include <string>

namespace server {

/// The address by which the game knows a path: on the game's host, whatever port the server listens on.
std::string publicUrl(const std::string& path);

std::string levelPath(int id, int build);
std::string levelPatchPath(int id, int fromBuild, int toBuild);

std::string packagePath(const std::string& name, int version);
std::string packagePatchPath(const std::string& name, int fromVersion, int toVersion);

// In the content folder, but not served as they are.
inline const std::string kCataloguePath = "/catalogue.json";
std::string packageRecordPath(const std::string& name);

}  // namespace server
