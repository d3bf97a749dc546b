#pragma once

#include <string>

#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"

/// A speech bubble that names the thing at its arrow. It fades at the next touch or turn of the mouse
/// wheel, which it lets through, and then stays in its scene unseen. This is the one the game's screens show;
/// the framework's `zqui::TextBubble`, which can be given a margin and be shown or dismissed at will, is not
/// used here.
class TextBubble : public engine::NineSlice {
public:
    /// A new bubble on top of the node. Null is ignored.
    static void showAbove(engine::Node* node, const std::string& text, float maxWidth);

    /// False when the bubble's sprite frame is not loaded.
    bool init(const std::string& text, float fontSize = 26);

    /// The text wraps so that the bubble is no wider than this, and is made smaller when a word would not fit
    /// on a line; 0 lifts the limit.
    void setMaxWidth(float width);

    // Put the bubble into the node's scene, beside the node and clear of the screen's edges. They do nothing
    // for a node that is in no scene.
    void showOnTop(engine::Node* node);
    void showOnLeft(engine::Node* node);

    /// Sizes the bubble around its text.
    void doLayout();

private:
    void listenForTouches();
    bool appearInSceneOf(engine::Node* node);
    void fadeAway();

    engine::Label* _label = nullptr;
    engine::Sprite* _arrow = nullptr;
    float _fontSize = 0;
    float _maxWidth = 0;
    bool _fading = false;
};
