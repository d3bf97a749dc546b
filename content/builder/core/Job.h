#pragma once

#include <functional>
#include <map>

#include "content/builder/core/Files.h"

namespace content {

/// The bytes of files, by their path within the build folder.
using Outputs = std::map<std::string, std::string>;

/// The folder within the build folder that the game reads.
inline const std::string kAssets = "assets/";

/// A piece of work that is done again only when one of its inputs has changed.
struct Job {
    /// The file or folder that it stands for, which names it in errors. No two jobs have the same.
    Path source;
    /// Every file that `make` reads, other than those of the npm packages.
    std::vector<Path> inputs;
    /// Runs on any thread, beside other jobs, and throws when it fails. The same inputs give the same bytes.
    std::function<Outputs()> make;
};

using Jobs = std::vector<Job>;

/// A job that puts a file among the assets as it is.
inline Job copyJob(const Path& file, const std::string& asset) {
    return {file, {file}, [=] { return Outputs{{kAssets + asset, readFile(file)}}; }};
}

}  // namespace content
