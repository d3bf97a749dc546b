#pragma once

#include <string>

namespace desktop {

/// This process's sole claim on the folder that holds the player's data, for as long as the object lives.
/// The claim also ends when the process is killed.
class DataFolder {
public:
    /// Makes the folder if it is missing. Throws `std::runtime_error`, with a message for the user, when it
    /// cannot be written to or another copy of the game has it.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::string& path() const { return _path; }

private:
    [[noreturn]] void refuse(const std::string& reason) const;

    std::string _path;
    int _descriptor = -1;
};

}  // namespace desktop
