#pragma once

#include <cstdint>
#include <string>

namespace qelvar {

/// A folder in the writable path that is kept within a quota of bytes. Engine thread only.
class FileCache {
public:
    /// Makes the folder, and clears it of the downloads that an earlier run left unfinished.
    FileCache(std::string name, int64_t quota);

    static FileCache& getImages();
    static FileCache& getLevels();

    std::string getFullName(const std::string& fileName) const;
    bool isExists(const std::string& fileName) const;

    /// Deletes the oldest files until the rest fit the quota, but never the newest. Downloads under way are
    /// left alone, and do not count.
    void checkQuota();

private:
    std::string folder() const;

    std::string _name;
    int64_t _quota;
};

}  // namespace qelvar
