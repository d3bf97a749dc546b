#pragma once

#include <string>

#include "engine/input/Listeners.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace zqui {

/// A name bubble with an arrow, shown above or to the left of a node and kept clear of the screen's sides.
/// The next touch anywhere, which it lets through, fades it away; it then stays in its scene unseen.
/// The game's screens show their own bubble, `::TextBubble` in Classes/ui/; this one, which can be given a
/// margin and be shown or dismissed at will, is shown by none of them.
class TextBubble : public engine::NineSlice {
public:
    /// The space around the text inside the bubble; left and right are also kept free at the screen's sides.
    using Margin = engine::Margin;

    /// False when the bubble's sprite frame is not loaded.
    bool init(const std::string& text, float fontSize);

    /// The text wraps so that the bubble is no wider than this; 0 or less lifts the limit.
    void setMaxWidth(float width);
    void setMargin(const Margin& margin);
    const Margin& margin() const { return _margin; }

    /// Sizes the bubble around its text, when something has changed since the last time.
    void doLayout();

    // Put the bubble into the node's scene above or to the left of it, and fade it in. They do nothing for a
    // node that is in no scene.
    void showOnTop(engine::Node* node);
    void showOnLeft(engine::Node* node);

    /// Fades it in where it is.
    void display();
    /// Fades it out, once.
    void dismiss();
    bool isDismissed() const { return _dismissed; }

    engine::Label* label() const { return _label; }
    /// Null when its picture is missing.
    engine::Sprite* arrow() const { return _arrow; }

    void onEnter() override;
    void onExit() override;

private:
    /// False when the node is in no scene.
    bool enterSceneOf(engine::Node* node);
    /// In the middle of the bottom edge, pointing down.
    void placeArrowBelow();
    void fadeIn();

    engine::Label* _label = nullptr;
    engine::Sprite* _arrow = nullptr;
    engine::RefPtr<engine::TouchListener> _listener;
    Margin _margin{20, 12, 20, 12};
    float _maxWidth = 600;
    bool _dismissed = false;
    bool _layoutDirty = true;
};

}  // namespace zqui
