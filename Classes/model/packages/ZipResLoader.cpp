/*
 * Reads entries of one zip package as bytes, text, JSON or images. Each entry read goes through
 * `loadData`, which holds the mutex just while the archive is used, so that decoding on one thread
 * does not keep the other waiting. The async methods run the blocking ones on the `IoWorker` and
 * pass the result to the callback.
 */
#include "Classes/model/packages/ZipResLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/io/IoWorker.h"

using namespace engine;

ZipResLoader::ZipResLoader(const std::string& zipPath) : _zip(ZipArchive::fromFile(zipPath)) {}

Bytes ZipResLoader::loadData(const std::string& entry) {
    // `_zip` is const and set in the constructor, so this test needs no lock.
    if (!_zip) return {};
    const std::lock_guard lock(_zipMutex);
    return _zip->read(entry).value_or(Bytes());
}

std::string ZipResLoader::loadText(const std::string& entry) {
    return std::string(asText(loadData(entry)));
}

Json ZipResLoader::loadMsgPack(const std::string& entry) {
    return qelvar::parseMsgPack(loadData(entry));
}

RefPtr<Image> ZipResLoader::loadImage(const std::string& entry) {
    const Bytes encoded = loadData(entry);
    if (encoded.empty()) return nullptr;
    auto image = makeRef<Image>();
    image->decode(encoded, entry);
    return image;
}

std::vector<std::string> ZipResLoader::list(const std::string& dir) {
    if (!_zip) return {};
    const std::lock_guard lock(_zipMutex);
    return _zip->list(dir);
}

std::vector<std::string> ZipResLoader::listImageFiles(const std::string& dir) {
    std::vector<std::string> images;
    // `list` has let go of the mutex by the time it returns. The recursive call locks it again,
    // which would deadlock if it were still held here.
    for (const std::string& name : list(dir)) {
        if (name.ends_with('/')) {
            // Names come relative to `dir`: "b/" found in "a/" is searched as "a/b/", and its
            // results already carry that full path.
            std::ranges::move(listImageFiles(dir + name), std::back_inserter(images));
        } else if (name.ends_with(".png") || name.ends_with(".webp")) {
            images.push_back(dir + name);
        }
    }
    return images;
}

void ZipResLoader::loadImageAsync(const std::string& entry, std::function<void(Image*)> callback) {
    IoWorker::shared().enqueueForResult([self = RefPtr(this), entry] { return self->loadImage(entry); },
                                        [callback = std::move(callback)](const RefPtr<Image>& image) {
                                            if (callback) callback(image);
                                        });
}

void ZipResLoader::loadTextAsync(const std::string& entry, std::function<void(const std::string&)> callback) {
    IoWorker::shared().enqueueForResult([self = RefPtr(this), entry] { return self->loadText(entry); },
                                        [callback = std::move(callback)](const std::string& text) {
                                            if (callback) callback(text);
                                        });
}
