#pragma once

#include "engine/render/Sprite.h"

/// The clouds over a picture: a bank below it, and numbered groups that veil its closed areas. Each cloud is
/// a child sprite, tagged with its group and placed by chance. Boxes go from their bottom left corner to
/// their top right. The big images must all be of one size.
class CloudWidget : public engine::Node {
public:
    /// The tag of the bank's clouds, which nothing that is done to a group touches.
    static constexpr int kBankTag = 100;

    /// Small ones lie over big ones. Null when the image is missing.
    engine::Sprite* createCloud(int tag, bool big);

    /// The bank: it hides all of the box, and reaches a little above it.
    void heap(engine::Vec2 from, engine::Vec2 to);
    /// A dense cluster with a ragged edge, which keeps inside the box.
    void cram(int group, engine::Vec2 from, engine::Vec2 to);
    /// A sparse line of small clouds, rightwards or upwards. The last lies beyond `to`.
    void drift(int group, engine::Vec2 from, engine::Vec2 to);

    /// For ever, the cloud appears at its spot, drifts a little, and fades.
    void blowCloudByWind(engine::Sprite* cloud);
    /// Parts the group at `x`: its clouds fly off to either side, fade, and are removed.
    void poke(int group, float x, float distance);

    using Node::setVisible;
    void setVisible(int group, bool visible);
    /// In the next frame. The bank stays.
    void removeAllClouds();

private:
    /// Each lays big clouds at the height `y`, or as near as the box allows, and gives the height for the
    /// next row; nothing when this one is the last.
    std::optional<float> heapRow(float x, float y, engine::Vec2 to);
    std::optional<float> cramRow(int group, float y, engine::Vec2 from, engine::Vec2 to);

    std::vector<engine::Node*> cloudsOf(int group) const;
};
