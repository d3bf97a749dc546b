#include "tests/soak/ServerContent.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

#include "desktop/host/BuildFolder.h"
#include "server/Addresses.h"
#include "server/ContentFolder.h"
#include "server/Digests.h"
#include "server/Disk.h"

namespace soak {

namespace {

namespace fs = std::filesystem;
using server::Json;

constexpr char kPackageRecords[] = "releases";

/// The bytes of a file that the content names, under its path of `build`, and the address of it.
std::string copyToBuild(const std::string& folder, const std::string& from, const std::string& to) {
    fs::copy_file(folder + from, folder + to, fs::copy_options::overwrite_existing);
    return server::publicUrl(to);
}

void publishNewerPackage(const std::string& folder, const std::string& name) {
    const server::ContentFolder content(folder);
    const std::string recordPath = server::packageRecordPath(name);
    Json record = content.readJson(recordPath);
    const int version = record.at("dataVersion").get<int>();
    record["resource"] =
        copyToBuild(folder, server::packagePath(name, version), server::packagePath(name, version + 1));
    record["dataVersion"] = version + 1;
    server::replaceFile(folder + recordPath, record.dump());
}

}  // namespace

void copyBuiltContent(const std::string& folder) {
    fs::copy(desktop::serverContentFolder(), folder, fs::copy_options::recursive);
}

ContentUpdate publishNewerBuilds(const std::string& folder) {
    Json catalogue = server::ContentFolder(folder).readJson(server::kCataloguePath);
    Json& pictures = catalogue.at("puzzles");
    if (pictures.empty()) throw std::runtime_error("the content holds no picture");
    Json& data = pictures.back().at("data");
    const int id = pictures.back().at("id").get<int>();
    const int build = data.at("buildNum").get<int>();
    data["resource"] = copyToBuild(folder, server::levelPath(id, build), server::levelPath(id, build + 1));
    data["buildNum"] = build + 1;
    server::replaceFile(folder + server::kCataloguePath, catalogue.dump());

    for (const auto& entry : fs::directory_iterator(folder + kPackageRecords)) {
        if (entry.path().extension() == ".json") publishNewerPackage(folder, entry.path().stem().string());
    }
    return {.pictureIndex = pictures.size() - 1};
}

}  // namespace soak
