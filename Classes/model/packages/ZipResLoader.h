#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/ZipArchive.h"
#include "engine/render/Image.h"
#include "framework/util/Json.h"

/// Reads one zip package, by the full paths of its entries. A missing entry reads as empty or null, and so
/// does everything in a package that cannot be opened. It is called on the engine thread.
class ZipResLoader : public engine::RefCounted {
public:
    explicit ZipResLoader(const std::string& zipPath);

    engine::Bytes loadData(const std::string& entry);
    std::string loadText(const std::string& entry);
    /// Also null when the entry is not exactly one MessagePack value.
    Json loadMsgPack(const std::string& entry);
    /// An entry that does not decode gives an image without pixels.
    engine::RefPtr<engine::Image> loadImage(const std::string& entry);

    /// The ".png" and ".webp" entries at any depth below a folder, which ends in "/".
    std::vector<std::string> listImageFiles(const std::string& dir);

    // These read on the worker, in the order of asking, and call back in a later frame. The loader stays
    // alive until then.

    /// A callback that keeps the image must hold it in a `RefPtr`.
    void loadImageAsync(const std::string& entry, std::function<void(engine::Image*)> callback);
    void loadTextAsync(const std::string& entry, std::function<void(const std::string&)> callback);

private:
    std::vector<std::string> list(const std::string& dir);

    /// Null when the package could not be opened.
    const std::unique_ptr<engine::ZipArchive> _zip;
    /// The worker and the engine thread both read the zip. It is not held while an entry is decoded.
    std::mutex _zipMutex;
};
