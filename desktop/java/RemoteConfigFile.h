#pragma once

#include <map>
#include <string>

namespace desktop {

/// The values that a phone would fetch as its remote configuration, read from a JSON object.
class RemoteConfigFile {
public:
    /// A file that is no such object gives no values, and a value that is neither a 32-bit integer nor a text
    /// is left out; each gives one log line.
    explicit RemoteConfigFile(const std::string& path);

    // 0 or empty when the key has no value of that type.
    int integer(const std::string& key) const;
    std::string text(const std::string& key) const;

private:
    std::map<std::string, int> _integers;
    std::map<std::string, std::string> _texts;
};

}  // namespace desktop
