/*
 * Shows parsed markup as one painted text, with child sprites in the gaps that the layout leaves
 * for them. The constructor sizes those gaps before the first layout is made. Later changes drop
 * the layout, the painting and the sprites' places together; measuring lays the text out again,
 * and the sprites are placed before the next drawing. Links are found through the same layout,
 * which turns a touched point into a byte offset.
 */
#include "engine/text/RichText.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// A finger that travels farther than this many points was dragging.
constexpr float kTapReach = 20;

}  // namespace

RichText::RichText(std::string_view markup, const RichTextDefaults& defaults)
    : _style(defaults.style), _markup(Markup::parse(markup, defaults.style, defaults.linkColor)) {
    setAnchor(kCenterAnchor);
    setCascadesOpacity(true);
    for (const Markup::Picture& picture : _markup.pictures) addPicture(picture);
    if (!_markup.links.empty()) listenForLinks();
}

void RichText::addPicture(const Markup::Picture& picture) {
    TextSpan& span = _markup.spans[picture.span];
    span.blank = Size{};
    Sprite* sprite = Sprite::fromImage(picture.name);
    if (!sprite) return;

    const Size natural = sprite->contentSize();
    // Each side falls back on its own: a width of 40 for a picture of 100 by 50 gives 40 by 50,
    // not a scaled copy.
    span.blank = Size{picture.size.width > 0 ? picture.size.width : natural.width,
                      picture.size.height > 0 ? picture.size.height : natural.height};
    sprite->setContentSize(*span.blank);
    sprite->setAnchor({0, 0});
    addChild(sprite);
    _pictures.push_back({sprite, span.begin});
}

// ---- Layout

void RichText::setAdaptsSize(bool adapts) {
    if (std::exchange(_adaptsSize, adapts) != adapts) invalidateLayout();
}

void RichText::setContentSize(Size size) {
    if (std::exchange(_givenSize, size) != size) invalidateLayout();
}

void RichText::setAlignment(TextAlign alignment) {
    if (std::exchange(_alignment, alignment) != alignment) invalidateLayout();
}

void RichText::invalidateLayout() {
    _layout.reset();
    _textPicture.invalidate();
    _picturesPlaced = false;
}

const TextLayout& RichText::layout() const {
    if (!_layout) {
        // The given size is kept while the node adapts, and takes effect once that is turned off.
        const ParagraphStyle paragraph{.width = _adaptsSize ? 0 : _givenSize.width, .align = _alignment};
        _layout.emplace(_markup.text, _style, paragraph, _markup.spans);
    }
    return *_layout;
}

Size RichText::contentSize() const {
    const Size size = layout().size();
    if (!_adaptsSize && _givenSize.height > 0) return {size.width, _givenSize.height};
    // Pango gives even an empty text one line, whose height must not count.
    return {size.width, _markup.text.empty() ? 0 : size.height};
}

// ---- Links

const std::string* RichText::linkAt(Vec2 localPoint) const {
    // The layout has its zero at the top, the node at the bottom: in a box 50 high, y = 50 becomes
    // 0.
    const auto offset = layout().characterAt(localPoint - Vec2(0, contentSize().height));
    if (!offset) return nullptr;
    for (const Markup::Link& link : _markup.links) {
        if (*offset >= link.begin && *offset < link.end) return &link.url;
    }
    return nullptr;
}

void RichText::listenForLinks() {
    auto listener = makeRef<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](Touch& touch, Event&) {
        return !touch.isFromWheel() && isVisibleInTree() && linkAt(toLocal(touch.location()));
    };
    listener->onEnded = [this](Touch& touch, Event&) { onLinkReleased(touch); };
    Input::shared().addListener(listener, this);
}

void RichText::onLinkReleased(const Touch& touch) {
    const std::string* url = linkAt(toLocal(touch.startLocation()));
    // The link is the one where the touch began, so the finger may leave it a little. A move of 12
    // across and 16 down is exactly 20 and still a tap.
    if (!url || glm::distance(touch.startLocation(), touch.location()) > kTapReach) return;
    Engine::shared().host().openUrl(*url);
}

// ---- Drawing

void RichText::prepareToDraw() {
    if (std::exchange(_picturesPlaced, true)) return;
    const Size size = contentSize();
    // The override would store this as the given size and could invalidate the layout again.
    Node::setContentSize(size);
    for (const auto& [sprite, offset] : _pictures)
        sprite->setPosition(layout().originOf(offset) + Vec2(0, size.height));
}

void RichText::draw(Renderer& renderer, const Transform& toWorld, bool /*moved*/) {
    _textPicture.draw(renderer, layout(), {0, contentSize().height}, toWorld, displayedColor());
}

}  // namespace engine
