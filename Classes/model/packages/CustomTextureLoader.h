#pragma once

#include "engine/skeleton/AtlasPage.h"

/// Gives atlas pages the textures that were decoded from the level's package, and loads a file only for a
/// page that has none there.
class CustomTextureLoader : public engine::AtlasPageLoader {
public:
    void load(engine::AtlasPage& page, const std::string& path) const override;
};

// OpenGL's values for a page's settings.
unsigned filter(engine::PageFilter textureFilter);
/// A level's pages are clamped or repeated, never mirrored.
unsigned wrap(engine::PageWrap textureWrap);
