#pragma once

#include <string>

namespace desktop {

/// A new, private folder that is deleted, with all that it holds, along with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends in "/".
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace desktop
