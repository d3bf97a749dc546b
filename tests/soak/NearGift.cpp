/*
 * Makes the next find fill the gift box by writing its rows straight into the game's database. The
 * stored stage is read first, since it decides the capacity, and the arrived count becomes one
 * less than that.
 */
#include "tests/soak/NearGift.h"

#include <ctime>
#include <exception>
#include <filesystem>

#include "Classes/game/GameGiftBox.h"
#include "framework/text/Format.h"
#include "tests/support/Databases.h"

namespace soak {

namespace {

constexpr char kProperties[] = "properties.db";

}  // namespace

bool storeNearGift(const std::string& folder) {
    const std::string database = folder + kProperties;
    if (!std::filesystem::exists(database)) return false;
    try {
        const auto stage =
            tests::runSql(database, "SELECT int_value FROM properties WHERE key = 'gift_box_stage'");
        // Without a stored stage the box counts as stage 0. A capacity of 10 would store 9 as
        // arrived.
        const int capacity = GameGiftBox::getCapacity(stage.empty() ? 0 : std::stoi(stage.front()));
        tests::runSql(database,
                      qelvar::formatText("INSERT OR REPLACE INTO properties (key, int_value) VALUES "
                                         "('gift_box_arrived', %d), ('gift_box_start_time', %d)",
                                         capacity - 1, std::time(nullptr)));
        return true;
    } catch (const std::exception&) {
        // A first launch killed before it made its tables.
        return false;
    }
}

}  // namespace soak
