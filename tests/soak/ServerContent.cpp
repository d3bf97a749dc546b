/*
 * Copies a built content folder and publishes new versions inside the copy, keeping the catalogue
 * in memory and writing it back after its entries have changed. New picture builds come either
 * from a rewritten zip comment, which changes the checksum, or from a plain copy under the next
 * number. Package versions go the second way, each with its own JSON record. Server paths start
 * with "/" while the folder ends in one, so the first character is cut off wherever the two are
 * joined.
 */
#include "tests/soak/ServerContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/util/Md5.h"
#include "server/Addresses.h"
#include "server/ContentFolder.h"
#include "server/Disk.h"

namespace soak {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The end record of a zip: its signature, and where the length of its comment lies in it.
constexpr std::string_view kEndRecord("PK\x05\x06", 4);
// The record without its comment. The comment's length fills its last two bytes, 20 and 21.
constexpr size_t kEndRecordLength = 22;
constexpr size_t kCommentLengthAt = 20;
/// Where the records of the packages lie, one JSON file each.
constexpr char kPackageRecords[] = "releases";

// A file that can't be opened gives an empty string, which `withComment` and the JSON parser both
// refuse by throwing.
std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

/// The same zip with its comment replaced: every entry stays in its place, so a patch between the two is
/// small.
std::string withComment(const std::string& zip, const std::string& comment) {
    // Searched from the back, because the end record closes a zip and the same four bytes may turn
    // up earlier in packed data.
    const size_t end = zip.rfind(kEndRecord);
    if (end == std::string::npos || zip.size() < end + kEndRecordLength)
        throw std::runtime_error("a level package that is no zip");
    // Cutting after the fixed part drops the comment of the build before, so comments don't pile
    // up from build to build.
    std::string changed = zip.substr(0, end + kEndRecordLength) + comment;
    // Low byte first, as zip stores numbers: "build 12" has 8 characters, so the two bytes become
    // 8 and 0.
    changed[end + kCommentLengthAt] = static_cast<char>(comment.size() & 0xff);
    changed[end + kCommentLengthAt + 1] = static_cast<char>(comment.size() >> 8);
    return changed;
}

}  // namespace

ServerContent::ServerContent(const std::string& builtFolder, const std::string& folder) : _folder(folder) {
    fs::copy(builtFolder, folder, fs::copy_options::recursive);
    _catalogue = json::parse(contentOf(folder + server::kCataloguePath.substr(1)));
}

int ServerContent::build(int pictureId) const {
    for (const json& entry : _catalogue["puzzles"]) {
        if (entry.value("id", 0) == pictureId) return entry["data"].value("buildNum", 0);
    }
    return 0;
}

// The catalogue is written once, after every picture's package is in place.
void ServerContent::publishAll(bool keepOlder) {
    for (json& entry : _catalogue["puzzles"]) publish(entry["data"], entry.value("id", 0), keepOlder);
    saveCatalogue();
}

void ServerContent::publish(json& data, int pictureId, bool keepOlder) {
    const int last = data.value("buildNum", 0);
    const int next = last + 1;
    // The last build must be read before the loop below, which may delete it.
    const std::string package = withComment(contentOf(_folder + server::levelPath(pictureId, last).substr(1)),
                                            "build " + std::to_string(next));
    const std::string path = server::levelPath(pictureId, next);
    std::ofstream(_folder + path.substr(1), std::ios::binary) << package;
    if (!keepOlder) {
        // With build 3 as the last, this removes 1, 2 and 3 and leaves 4. Numbers that have no
        // file are passed over, as `fs::remove` doesn't throw for them.
        for (int older = 1; older < next; ++older)
            fs::remove(_folder + server::levelPath(pictureId, older).substr(1));
    }
    data["buildNum"] = next;
    data["md5"] = qelvar::computeMD5(package);
    data["size"] = package.size();
    data["resource"] = server::publicUrl(path);
}

size_t ServerContent::publishSameBytesAnew() {
    json& pictures = _catalogue.at("puzzles");
    if (pictures.empty()) throw std::runtime_error("the content holds no picture");
    json& data = pictures.back().at("data");
    const int id = pictures.back().at("id").get<int>();
    const int build = data.at("buildNum").get<int>();
    // The checksum and size in the entry stay as they are, since the bytes do.
    data["resource"] = copyWithin(server::levelPath(id, build), server::levelPath(id, build + 1));
    data["buildNum"] = build + 1;
    saveCatalogue();

    for (const auto& entry : fs::directory_iterator(_folder + kPackageRecords)) {
        if (entry.path().extension() == ".json") publishPackageAnew(entry.path().stem().string());
    }
    return pictures.size() - 1;
}

// The copy is made before the record moves on, so the record on disk doesn't name a version whose
// file is still to come.
void ServerContent::publishPackageAnew(const std::string& name) {
    const std::string recordPath = server::packageRecordPath(name);
    json record = server::ContentFolder(_folder).readJson(recordPath);
    const int version = record.at("dataVersion").get<int>();
    record["resource"] =
        copyWithin(server::packagePath(name, version), server::packagePath(name, version + 1));
    record["dataVersion"] = version + 1;
    server::replaceFile(_folder + recordPath.substr(1), record.dump());
}

std::string ServerContent::copyWithin(const std::string& from, const std::string& to) const {
    // A file already at the target is replaced; without this option the copy would throw.
    fs::copy_file(_folder + from.substr(1), _folder + to.substr(1), fs::copy_options::overwrite_existing);
    return server::publicUrl(to);
}

void ServerContent::saveCatalogue() const {
    // A whole new file, so that a server that reads it meanwhile finds the old one or the new.
    server::replaceFile(_folder + server::kCataloguePath.substr(1), _catalogue.dump());
}

}  // namespace soak
