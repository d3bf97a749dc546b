#pragma once

// Recolouring skeletons, and the bursts and fireworks of the game's happy moments.

#include <string>

#include "framework/skeleton/SpineAnimation.h"

engine::SkeletonColor Color4BToSpineColor(engine::Color color);

/// Colours every attachment that the slot has in the default skin, for this node alone. A slot that the
/// skeleton lacks logs an error.
void setAttachmentsColor(qelvar::SpineAnimation* animation, const std::string& slotName,
                         engine::SkeletonColor color);

/// Takes the node off its parent in the next frame, which gives a pooled one back. For use in its callbacks.
void removeNextFrame(engine::Node* node);

/// Plays a pooled skeleton's animation once, on track 1, and then gives the skeleton back.
qelvar::SpineAnimation* playBurst(engine::Node& parent, const std::string& skeleton,
                                  const std::string& animation, int zOrder);

/// The flash of light behind a reward that appears or is collected.
void showCollectBurst(engine::Node& parent, engine::Vec2 position);

// These play once and remove themselves. Without a parent they do nothing.

/// Confetti that falls from the parent's top edge.
void makeTopFireworks(engine::Node* parent, int zOrder);
/// Streamers and stars that are shot in from the parent's left and right edges.
void makeEndFireworks(engine::Node* parent, int zOrder);
