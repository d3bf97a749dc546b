#include "tests/soak/NearWin.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace soak {

using nlohmann::json;

namespace {

constexpr char kGameFilePrefix[] = "game_";

/// The found places by kind, as a game file keeps them under "s".
json foundIn(const std::string& path) {
    std::ifstream stored(path, std::ios::binary);
    const json old =
        json::from_msgpack(std::vector<uint8_t>(std::istreambuf_iterator<char>(stored), {}), true, false);
    return old.is_object() && old.contains("s") && old["s"].is_object() ? old["s"] : json::object();
}

}  // namespace

void storeNearWin(const std::string& folder, const std::vector<Player::Kind>& kinds) {
    if (kinds.empty()) return;
    const std::string& first = kinds.front().name;
    // "p7/cat" is a kind of the picture 7, whose game file is "game_7".
    const std::string path = folder + kGameFilePrefix + first.substr(1, first.find('/') - 1);
    json found = foundIn(path);
    for (size_t index = 0; index < kinds.size(); ++index) {
        json places = json::array();
        for (int place = index == 0 ? 1 : 0; place < kinds[index].total; ++place) places.push_back(place);
        found[kinds[index].name] = places;
    }
    const std::vector<uint8_t> bytes = json::to_msgpack({{"s", found}, {"d", 0.0}, {"h", 0}, {"e", 0}});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace soak
