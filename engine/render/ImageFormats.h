#pragma once

#include <string>

#include "engine/core/Bytes.h"

namespace engine {

/// RGBA that is not premultiplied, the top row first; or the reason why there is none.
struct DecodedPixels {
    int width = 0;
    int height = 0;
    Bytes rgba;
    std::string error;
};

/// PNG, JPEG or WebP. Prints nothing, and checks the size before it allocates. Safe on any thread.
DecodedPixels decodePixels(ByteView encoded);

/// Takes RGBA that is not premultiplied. Empty when it fails.
Bytes encodePngPixels(int width, int height, ByteView rgba);

}  // namespace engine
