#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/text/TextPicture.h"

namespace engine {

class Touch;

/// What holds where the markup says nothing else.
struct RichTextDefaults {
    TextStyle style;
    Color linkColor;
};

/// Text in several fonts and colours, with pictures and links, anchored at its centre. Its markup is
/// described in docs/formats/rich-text.md. Like a label's, its size is right as soon as anything is set.
/// The host opens a link that is tapped.
class RichText : public Node {
public:
    explicit RichText(std::string_view markup, const RichTextDefaults& defaults = {});

    /// Without the tags.
    const std::string& text() const { return _markup.text; }

    /// While on, as at first, the node is as large as its unwrapped text, whatever size it is given.
    void setAdaptsSize(bool adapts);

    Size contentSize() const override;
    /// Lines wrap at the width. A side of 0 follows the text, which starts at the top and is never cut off.
    void setContentSize(Size size) override;

    void setAlignment(TextAlign alignment);

    /// Where the markup gives none.
    float fontSize() const { return _style.size; }
    /// How the text is shaped and broken into lines, with its top left corner at the top left of the box.
    const TextLayout& layout() const;

    /// The address of the link at this point of the node, or null.
    const std::string* linkAt(Vec2 localPoint) const;

protected:
    void prepareToDraw() override;
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    struct InlinePicture {
        RefPtr<Node> sprite;
        size_t offset = 0;
    };

    void addPicture(const Markup::Picture& picture);
    void listenForLinks();
    void onLinkReleased(const Touch& touch);
    void invalidateLayout();

    TextStyle _style;
    Markup _markup;
    std::vector<InlinePicture> _pictures;
    Size _givenSize;
    TextAlign _alignment = TextAlign::Left;
    bool _adaptsSize = true;

    mutable std::optional<TextLayout> _layout;
    bool _picturesPlaced = false;
    TextPicture _textPicture;
};

}  // namespace engine
