#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"

namespace qelvar {

/// Finds a local file for a picture's address: a packaged copy, a file of the image cache, or else a download
/// into that cache, which all who wait for the address share. Engine thread only.
class UrlImageLoader {
public:
    /// The path is empty after a failure.
    using Callback = std::function<void(bool ok, const std::string& path)>;
    /// Gives the packaged file that stands in for an address, or an empty text.
    using BuiltinCallback = std::function<std::string(const std::string& url)>;

    UrlImageLoader();

    static UrlImageLoader& getInstance();

    /// Addresses that start with `prefix` may have a packaged copy: `dir` followed by the rest of the
    /// address.
    void setBuiltinCache(std::string prefix, std::string dir);
    /// It is asked before the prefix is tried.
    void setBuiltinCacheCallback(BuiltinCallback callback) { _builtinCallback = std::move(callback); }
    /// Empty when there is none.
    std::string getBuiltinFile(const std::string& url) const;

    /// Calls back exactly once: before it returns, unless the picture must be downloaded.
    void loadUrl(const std::string& url, Callback callback);

private:
    void finishTask(const std::string& url, bool ok, const std::string& path);

    engine::Downloader _downloader;
    /// Those who wait, in the order of asking, by the address that is being downloaded.
    std::map<std::string, std::vector<Callback>> _runningTasks;
    std::string _builtinPrefix;
    std::string _builtinDir;
    BuiltinCallback _builtinCallback;
};

}  // namespace qelvar
