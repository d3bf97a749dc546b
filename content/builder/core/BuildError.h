#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace content {

/// A fault, told in one line that starts with the file to mend.
class BuildError : public std::runtime_error {
public:
    BuildError(const std::filesystem::path& file, const std::string& fault)
        : std::runtime_error(oneLine(file.string() + ": " + fault)) {}

private:
    static std::string oneLine(std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
};

/// Returns what `work` does, and lays any exception that names no file yet at the door of this one.
template <class Work>
auto blaming(const std::filesystem::path& file, const Work& work) {
    try {
        return work();
    } catch (const BuildError&) {
        throw;
    } catch (const std::exception& error) {
        throw BuildError(file, error.what());
    }
}

}  // namespace content
