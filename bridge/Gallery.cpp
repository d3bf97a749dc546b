/*
 * Passes gallery requests to Java without waiting for an outcome, which arrives as the events in
 * `bridge/ImagePicker.h`.
 */
#include "bridge/Gallery.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

void pickImage() {
    callJava(kPlatformClass, "pickImage");
}

void saveImageToGallery(const std::string& path, const std::string& title, const std::string& description) {
    callJava(kPlatformClass, "saveImageToGallery", path, title, description);
}

}  // namespace zumbra
