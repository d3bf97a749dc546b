#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

/// One picture of the catalogue. An entry is never edited: a new catalogue brings new entries.
class Puzzle : public engine::RefCounted {
public:
    bool isLocked() const;
    /// Won at least once, in any round.
    bool isFinished() const;
    /// The same picture in the same build.
    bool equals(const Puzzle* other) const { return id == other->id && buildNumber == other->buildNumber; }

    /// Where its package lies once it has been fetched.
    std::string getStorageFile() const;
    /// The asset that holds its package, if the app comes with it.
    std::string getBuiltinFile() const;

    int id = 0;
    int buildNumber = 0;
    /// Its place in the catalogue; -1 until the store has numbered it.
    int index = -1;
    /// An address.
    std::string thumbnail;
    // The package's address, the Base64 of its MD5, and its bytes.
    std::string resource;
    std::string digest;
    int64_t size = 0;
    /// By language code.
    std::unordered_map<std::string, std::string> names;
};

using PuzzleList = std::vector<engine::RefPtr<Puzzle>>;

void from_json(const Json& json, Puzzle& puzzle);

/// The entries of a catalogue document, not numbered.
PuzzleList readCatalogue(const Json& document);
/// The same for the catalogue that the app comes with.
PuzzleList readBuiltinCatalogue();
