#pragma once

// The layout elements that show a picture or a shape. Each function gives the autoreleased node with its own
// attributes applied, or null with a log line.

#include "engine/scene/Node.h"
#include "framework/util/Json.h"

namespace qelvar {

class SpineAnimation;

engine::Node* createSprite(const Json& element);
engine::Node* createBgSprite(const Json& element);
engine::Node* createRepeatSprite(const Json& element);
engine::Node* createScale9(const Json& element);
engine::Node* createParticle(const Json& element);

/// A missing skeleton is logged but still gives a node, so that what waits for its animations goes on.
SpineAnimation* createSpine(const Json& element);

engine::Node* createColor(const Json& element);
engine::Node* createRect(const Json& element);
engine::Node* createGradient(const Json& element);
engine::Node* createGradientColor(const Json& element);
engine::Node* createLine(const Json& element);

engine::Node* createProgressTimer(const Json& element);
engine::Node* createCircularProgress(const Json& element);

}  // namespace qelvar
