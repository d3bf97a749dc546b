/*
 * Takes a snapshot of a game's data folder and compares two of them, to tell what was torn or lost
 * in between. read() checks the databases if asked, loads the numbers from one of them and keeps
 * the content of the other files, with the finds unpacked from the picture files. Both comparisons
 * are called on the later snapshot with the earlier one as argument: damage() judges the form of
 * files that changed, and losses() whether progress went backwards. A snapshot holds its own
 * copies, so the folder may change once read() has returned.
 */
#include "tests/soak/SavedGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "tests/support/Databases.h"

namespace soak {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The order matters: read() takes the numbers from the first.
constexpr const char* kDatabases[] = {"properties.db", "game.db"};
/// The stand-in server keeps its accounts here; its files are not the game's.
constexpr char kServerFolder[] = "local_server";
/// Game files of a picture, "game_ID" or "game_ID_eROUND": messages of found places by kind under "s".
constexpr char kGameFilePrefix[] = "game_";
// This name starts with the prefix of the picture files too, so isGameFile() has to leave it out.
constexpr char kProgressFile[] = "game_progress";
/// A whole-file write goes to a file of this name first; the game clears what a kill leaves of them.
constexpr std::string_view kUnfinishedPrefix = ".unfinished-";
/// Downloads that are not whole yet, and whole ones that are not yet checked, which the game never takes as
/// they are.
const char* const kUnfinishedEndings[] = {".tmp", ".unverified"};
/// Larger files, downloads, are judged by their form alone, from so much of their start and end.
constexpr uintmax_t kLargestKept = 1 << 20;
// Two of these must fit into kLargestKept, or the ends of a file just above that size would
// overlap. One must hold the longest end record of a zip, 65557 bytes.
constexpr size_t kEndLength = 1 << 17;

const char* const kFinishCountPrefix = "id.";
// What is held, and what has been spent. Spending moves an amount from the first to the second, so
// only their sum must not fall.
const char* const kEarnedTotals[][2] = {{"coin", "coinUsed"}, {"hint", "hintUsed"}};
const char* const kRisingNumbers[] = {"total", "lv", "total_extra1", "total_extra2"};

enum class Form { Missing, Empty, Json, MsgPack, Zip, Opaque };

const char* nameOf(Form form) {
    switch (form) {
        case Form::Missing: return "missing";
        case Form::Empty: return "empty";
        case Form::Json: return "JSON";
        case Form::MsgPack: return "MessagePack";
        case Form::Zip: return "a zip";
        case Form::Opaque: return "unknown";
    }
    return "";
}

// A file that cannot be opened gives an empty string, and so counts as empty.
std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

/// Enough of a large file to tell its form: its start and, where a zip keeps its directory, its end.
std::string endsOf(const fs::path& path, uintmax_t size) {
    // The size must be at least kEndLength, or the subtraction below wraps around; read() calls
    // this only above kLargestKept.
    std::ifstream file(path, std::ios::binary);
    std::string ends(kEndLength * 2, '\0');
    file.read(ends.data(), kEndLength);
    file.seekg(static_cast<std::streamoff>(size - kEndLength));
    file.read(ends.data() + kEndLength, kEndLength);
    return ends;
}

// The end record is 22 bytes and a comment of up to 65535, so its mark is sought only in the last
// 65557 bytes. For the 262144 bytes that endsOf() gives, the search starts at 196587, well inside
// the half that came from the file's end.
bool isZip(const std::string& content) {
    constexpr std::string_view kStart("PK\x03\x04", 4);
    constexpr std::string_view kEnd("PK\x05\x06", 4);
    constexpr size_t kLongestEndRecord = 22 + 65535;
    const size_t tail = content.size() > kLongestEndRecord ? content.size() - kLongestEndRecord : 0;
    return content.starts_with(kStart) && content.find(kEnd, tail) != std::string::npos;
}

// JSON is tried before MessagePack because short text can be both: "7" is a JSON number and also a
// one-byte MessagePack integer. The strict parse refuses input that stops early or has bytes left
// over, so a cut MessagePack file comes out as Opaque.
Form formOf(const std::string& content) {
    if (content.empty()) return Form::Empty;
    if (isZip(content)) return Form::Zip;
    if (json::accept(content)) return Form::Json;
    if (!json::from_msgpack(content, true, false).is_discarded()) return Form::MsgPack;
    return Form::Opaque;
}

/// Which form a file of that name must have, whatever it held before; Opaque for any.
Form expectedForm(const std::string& name) {
    if (name.ends_with(".json")) return Form::Json;
    if (name.ends_with(".zip")) return Form::Zip;
    return Form::Opaque;
}

bool isUnfinished(const std::string& name) {
    return name.starts_with(kUnfinishedPrefix) ||
           std::ranges::any_of(kUnfinishedEndings,
                               [&](const char* ending) { return name.ends_with(ending); });
}

// Takes the path inside the folder, so a "game_7" in a subfolder does not match unless the
// subfolder's own name has the prefix.
bool isGameFile(const std::string& name) {
    return name.starts_with(kGameFilePrefix) && name != kProgressFile && name.find('.') == std::string::npos;
}

// Looks for ".db" anywhere in the name, which also catches the files that SQLite puts beside a
// database, such as "game.db-journal".
bool isDatabaseFile(const std::string& name) {
    return name.find(".db") != std::string::npos;
}

/// "7" of "game_7_e2".
std::string pictureOf(const std::string& gameFile) {
    const std::string id = gameFile.substr(std::string_view(kGameFilePrefix).size());
    return id.substr(0, id.find('_'));
}

// Empty when the database is sound, otherwise the first complaint. A query that throws becomes a
// complaint too, so one bad database does not stop the snapshot.
std::string brokenDatabase(const std::string& path) {
    try {
        const auto rows = tests::runSql(path, "PRAGMA integrity_check");
        if (rows.size() == 1 && rows.front() == "ok") return {};
        return rows.empty() ? "no answer" : rows.front();
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::map<std::string, int64_t> numbersIn(const std::string& path) {
    std::map<std::string, int64_t> numbers;
    try {
        for (const std::string& row :
             tests::runSql(path, "SELECT key, int_value FROM properties WHERE int_value IS NOT NULL")) {
            // A row reads "id.7|3". The last bar is the one that splits it, so a key may contain
            // bars itself.
            const size_t bar = row.rfind('|');
            numbers[row.substr(0, bar)] = std::stoll(row.substr(bar + 1));
        }
    } catch (const std::exception&) {
        // A database that cannot be read is reported by its check.
    }
    return numbers;
}

// Turns each place into one line of text, so that finds can be compared as a set: {"s": {"a": [3,
// 5]}} in "game_7" gives "game_7 a 3" and "game_7 a 5". Content that does not parse adds nothing
// here; damage() judges its form.
void addFinds(const std::string& name, const std::string& content, std::set<std::string>& finds) {
    const json file = json::from_msgpack(content, true, false);
    if (!file.is_object() || !file.contains("s") || !file["s"].is_object()) return;
    for (const auto& [kind, places] : file["s"].items()) {
        if (!places.is_array()) continue;
        for (const json& place : places) finds.insert(name + " " + kind + " " + place.dump());
    }
}

}  // namespace

// The folder must end with a separator, as file names are appended to it directly. Without
// checkDatabases the integrity checks are left out, but the numbers are still read.
SavedGame SavedGame::read(const std::string& folder, bool checkDatabases) {
    SavedGame saved;
    for (const char* database : checkDatabases ? kDatabases : std::span<const char* const>()) {
        const std::string path = folder + database;
        if (!fs::exists(path)) continue;
        if (const std::string broken = brokenDatabase(path); !broken.empty()) {
            saved._brokenDatabases.push_back(std::string(database) + ": " + broken);
        }
    }
    if (fs::exists(folder + kDatabases[0])) saved._numbers = numbersIn(folder + kDatabases[0]);

    std::error_code error;
    // With the error code, a folder that cannot be opened or a step that fails ends the walk
    // instead of throwing.
    for (auto entry = fs::recursive_directory_iterator(folder, error); entry != fs::end(entry);
         entry.increment(error)) {
        const std::string inside = fs::relative(entry->path(), folder).string();
        const std::string name = entry->path().filename().string();
        if (inside == kServerFolder) entry.disable_recursion_pending();
        if (!entry->is_regular_file() || inside == kServerFolder || isDatabaseFile(name) ||
            isUnfinished(name)) {
            continue;
        }
        const uintmax_t size = entry->file_size(error);
        if (size > kLargestKept) {
            saved._files.emplace(inside, endsOf(entry->path(), size));
            continue;
        }
        std::string content = contentOf(entry->path());
        // This must come before the content is moved away below.
        if (isGameFile(inside)) addFinds(inside, content, saved._finds);
        saved._files.emplace(inside, std::move(content));
    }
    return saved;
}

// A key that was never written counts as 0, so a number that has vanished since shows up as a
// fall.
int64_t SavedGame::number(const std::string& key) const {
    const auto found = _numbers.find(key);
    return found == _numbers.end() ? 0 : found->second;
}

// The space in the prefix keeps "game_7" from counting the finds of "game_70" or "game_7_e2".
int SavedGame::findsIn(const std::string& gameFile) const {
    const std::string prefix = gameFile + " ";
    return static_cast<int>(
        std::ranges::count_if(_finds, [&](const std::string& find) { return find.starts_with(prefix); }));
}

int SavedGame::wins() const {
    int64_t count = 0;
    for (const auto& [key, value] : _numbers) {
        if (key.starts_with(kFinishCountPrefix)) count += value;
    }
    return static_cast<int>(count);
}

int SavedGame::earnedCoins() const {
    return static_cast<int>(number(kEarnedTotals[0][0]) + number(kEarnedTotals[0][1]));
}

// A changed file must keep the form it had, and a new one must have the form its name asks for. If
// "game_7" was MessagePack and is now cut short, it is reported as unknown where it was
// MessagePack.
std::vector<std::string> SavedGame::damage(const SavedGame& before) const {
    std::vector<std::string> found = _brokenDatabases;
    for (const auto& [path, content] : _files) {
        const auto old = before._files.find(path);
        // Content that has not changed is not judged again, so a file already torn in the earlier
        // snapshot is reported once.
        if (old != before._files.end() && old->second == content) continue;
        const Form now = formOf(content);
        const Form wanted = old == before._files.end() ? expectedForm(path) : formOf(old->second);
        // Where no form is known to hold to, the file only has to have something in it.
        const bool whole =
            wanted == Form::Opaque || wanted == Form::Empty ? now != Form::Empty : now == wanted;
        if (!whole) {
            found.push_back(path + " is torn: " + nameOf(now) + " where it was " + nameOf(wanted));
        }
    }
    // Of the files that have disappeared, only these two are reported by name.
    for (const char* kept : {kProgressFile, "preferences.json"}) {
        if (before._files.contains(kept) && !_files.contains(kept))
            found.push_back(std::string(kept) + " is gone");
    }
    return found;
}

std::vector<std::string> SavedGame::losses(const SavedGame& before) const {
    std::vector<std::string> lost;
    const auto compare = [&](const std::string& what, int64_t was, int64_t is) {
        if (is < was)
            lost.push_back(what + " fell from " + std::to_string(was) + " to " + std::to_string(is));
    };
    // From 100 coins with none used to 40 with 60 used is no loss; to 40 with 50 used is reported
    // as a fall from 100 to 90.
    for (const auto& [balance, used] : kEarnedTotals) {
        compare(std::string(balance) + " earned", before.number(balance) + before.number(used),
                number(balance) + number(used));
    }
    for (const char* key : kRisingNumbers) compare(key, before.number(key), number(key));
    for (const auto& [key, value] : before._numbers) {
        if (key.starts_with(kFinishCountPrefix)) compare("wins of picture " + key, value, number(key));
    }
    // Lost finds, by game file: how many, and the first.
    std::map<std::string, std::pair<int, std::string>> lostFinds;
    for (const std::string& find : before._finds) {
        if (_finds.contains(find)) continue;
        const std::string file = find.substr(0, find.find(' '));
        // The round is dropped here: "game_7_e2" looks up "id.7", so a win of the picture excuses
        // lost finds in the files of all its rounds.
        const std::string wins = kFinishCountPrefix + pictureOf(file);
        // A win starts the picture anew.
        if (number(wins) > before.number(wins) || number("total_extra1") > before.number("total_extra1") ||
            number("total_extra2") > before.number("total_extra2")) {
            // The two extra totals name no picture, so a rise in either excuses the lost finds of
            // every picture.
            continue;
        }
        // A new entry starts with a count of 0, which is how the first lost find becomes the
        // example.
        auto& [count, example] = lostFinds[file];
        if (count++ == 0) example = find;
    }
    for (const auto& [file, count] : lostFinds) {
        lost.push_back(std::to_string(count.first) + " finds of " + file + ", such as " + count.second);
    }
    return lost;
}

}  // namespace soak
