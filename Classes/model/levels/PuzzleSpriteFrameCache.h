#pragma once

#include "engine/render/SpriteFrameCache.h"

/// Sprite frames that one record owns, apart from the engine's shared ones. Make it with `makeRef`, and fill
/// it with `addSheetText`.
using PuzzleSpriteFrameCache = engine::SpriteFrameCache;
