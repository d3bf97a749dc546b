// Reads each input as a sprite sheet's property list, as a level's or the app's sheets are read.

#include <cstdint>
#include <string_view>

#include "engine/render/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SpriteSheet::fromPlist(std::string_view(reinterpret_cast<const char*>(data), size),
                                   "sheet.plist");
    return 0;
}
