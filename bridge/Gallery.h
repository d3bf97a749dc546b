#pragma once

#include <string>

namespace zumbra {

// The answers come back through the entry points.
void pickImage();
void saveImageToGallery(const std::string& path, const std::string& title, const std::string& description);

}  // namespace zumbra
