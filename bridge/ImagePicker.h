#pragma once

// What the Java part answers to `zumbra::pickImage`: the engine custom event "ImagePickerEvent", whose user
// data is an `ImagePickResult` that lives for the dispatch only.

#include <cstdint>
#include <string>

namespace zumbra {

inline constexpr char kImagePickerEvent[] = "ImagePickerEvent";
/// What the Java part answers to `zumbra::saveImageToGallery`; its user data is the `int32_t` code.
inline constexpr char kImageSaveEvent[] = "ImageSaveEvent";

}  // namespace zumbra

struct ImagePickResult {
    enum Code : int32_t { kPicked = 0, kNoPermission = 2 };

    /// A file of the picture that its receiver may delete.
    std::string path;
    int32_t code = kPicked;
};
