#pragma once

#include "engine/scene/Node.h"

class ChallengePuzzleData;
class GameData;
class TreasureData;
class kd_Spine;
struct TreasureImageData;

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace qelvar {
class SpineAnimation;
}

/// The small card over a find, with the object's picture, its name, and how many of its kind are found. It
/// starts hidden. It fades out at any touch, which still reaches what lies below, and when a dialog comes in
/// over it.
class TreasureFoundPopup : public engine::Node {
public:
    bool init();

    /// Stands the card on `point`, in its parent's space. A coin hunt shows none.
    void show(const GameData* game, const TreasureData* kind, engine::Vec2 point);
    /// Fades it out.
    void hide();

    /// Watches for a dialog while the card is up.
    void update(float seconds) override;

private:
    void hideOnTouch();
    bool isUnderDialog() const;
    void showSpine(const TreasureImageData& image, ChallengePuzzleData* challenge);
    void showSprite(engine::SpriteFrame* frame);
    void showCount(int found, int needed);

    // All are descendants. The skeleton is null unless the last kind shown was animated.
    engine::Sprite* _sprite = nullptr;
    kd_Spine* _spine = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _count = nullptr;
    engine::Node* _done = nullptr;
    qelvar::SpineAnimation* _tick = nullptr;

    /// From `show` until it starts to fade.
    bool _showing = false;
};
