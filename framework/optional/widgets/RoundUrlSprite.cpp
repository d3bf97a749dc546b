/*
 * Shows an image cut to a circle by a clipping node. An address goes to the loader, and its answer
 * to `onImageLoaded`, which drops the old picture, adds the new one and then removes the
 * placeholder. Picture and placeholder are both built by `createRoundSprite`; the ring is a
 * separate child above them. `_url` holds the latest address asked for and decides which answers
 * count.
 */
#include "framework/optional/widgets/RoundUrlSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

/// The circle reaches this far beyond each side of the node's box, so that its edge falls outside.
constexpr float kBleed = 2;
constexpr float kStencilLineWidth = 2;
constexpr int kBorderZOrder = 1;
/// The references of the texture cache and of the picture shown here.
constexpr int kReferencesOfSoleUser = 2;

}  // namespace

RoundUrlSprite::~RoundUrlSprite() {
    // `_imageClip` is released only after this body, so the picture shown here is still among the
    // counted references.
    clearTextureCache();
}

RoundUrlSprite* RoundUrlSprite::create(Size size, const std::string& url) {
    return qelvar::create<RoundUrlSprite>(size, url);
}

bool RoundUrlSprite::init(Size size, const std::string& url) {
    setContentSize(size);
    _url = url;
    if (!url.empty()) loadImage(url);
    // Follows the load, which may have answered at once, so that a picture already added gets the
    // flag too.
    setCascadeOpacityEnabled(true);
    return true;
}

void RoundUrlSprite::displayUrl(const std::string& url) {
    // With an empty address the picture shown stays, but an answer still on its way no longer
    // matches and is ignored.
    _url = url;
    if (!url.empty()) loadImage(url);
}

// ---- The picture

void RoundUrlSprite::loadImage(const std::string& url) {
    UrlImageLoader::getInstance().loadUrl(url, [self = RefPtr(this), url](bool ok, const std::string& path) {
        self->onImageLoaded(url, ok, path);
    });
}

void RoundUrlSprite::onImageLoaded(const std::string& url, bool ok, const std::string& path) {
    // An answer for an address asked for earlier must not replace the latest one.
    if (!ok || url != _url) return;
    // If the new file then gives no sprite, the node is left without a picture, and a placeholder
    // can be set again.
    dropImage();
    Sprite* sprite = Sprite::fromImage(path);
    if (!sprite) return;
    _loadedTexture = sprite->texture();
    _imageClip = createRoundSprite(sprite);
    addChild(_imageClip);
    if (const auto placeholder = std::exchange(_placeholderClip, nullptr)) placeholder->removeFromParent();
}

void RoundUrlSprite::dropImage() {
    if (!_imageClip) return;
    // Must precede the removal: the limit it compares with counts the sprite that still shows the
    // texture.
    clearTextureCache();
    _loadedTexture = nullptr;
    std::exchange(_imageClip, nullptr)->removeFromParent();
}

void RoundUrlSprite::clearTextureCache() {
    Texture* texture = _loadedTexture.get();
    // The cache and this picture make 2 references, so the texture is removed; another holder
    // makes 3, and it stays.
    if (texture && texture->referenceCount() <= kReferencesOfSoleUser) TextureCache::shared().remove(texture);
}

ClippingNode* RoundUrlSprite::createRoundSprite(Sprite* sprite) {
    // A node of 100 by 100 gives a box of 104 by 104; a picture of 208 by 416 is then scaled by
    // min(0.5, 0.25) = 0.25. A picture with an empty side keeps its scale, which avoids a division
    // by zero.
    const Size box{contentSize().width + 2 * kBleed, contentSize().height + 2 * kBleed};
    const Size picture = sprite->contentSize();
    if (picture.width > 0 && picture.height > 0)
        sprite->setScale(std::min(box.width / picture.width, box.height / picture.height));
    sprite->setPosition(box.center());

    const float radius = box.width / 2;
    auto* stencil = makeAuto<DrawNode>(kStencilLineWidth);
    stencil->drawSolidCircle({radius, radius}, radius, 2 * static_cast<int>(std::trunc(radius)), kWhite);

    auto* clip = makeAuto<ClippingNode>(stencil);
    clip->setCascadesOpacity(cascadesOpacity());
    clip->addChild(sprite);
    clip->setPosition({-kBleed, -kBleed});
    return clip;
}

void RoundUrlSprite::setPlaceHolder(const std::string& imageName) {
    if (_imageClip) return;
    if (const auto old = std::exchange(_placeholderClip, nullptr)) old->removeFromParent();
    Sprite* sprite = makeSprite(nullptr, imageName);
    if (!sprite) return;
    _placeholderClip = createRoundSprite(sprite);
    addChild(_placeholderClip);
}

// ---- The ring

void RoundUrlSprite::setBorderRes(const std::string& imageName) {
    _borderRes = imageName;
    // Picture and width may be set in either order: without a width the ring waits here, and
    // without a picture name `createBorder` returns early.
    if (_borderWidth > 0) createBorder();
}

void RoundUrlSprite::setBorderWidth(float width) {
    _borderWidth = width;
    if (_borderSprite) {
        scaleBorder();
    } else {
        createBorder();
    }
}

void RoundUrlSprite::createBorder() {
    if (_borderRes.empty()) return;
    Sprite* sprite = makeSprite(nullptr, _borderRes);
    if (!sprite) return;
    // One ring at a time: a new picture takes the place of the old.
    if (const auto old = std::exchange(_borderSprite, sprite)) old->removeFromParent();
    // Works on `_borderSprite`, so it has to follow the exchange.
    scaleBorder();
    sprite->setPosition(contentSize().center());
    addChild(sprite, kBorderZOrder);
}

void RoundUrlSprite::scaleBorder() {
    const float ringWidth = _borderSprite->contentSize().width;
    // A node 100 wide with a border of 5 needs a ring of 110, so a ring picture 220 wide is scaled
    // by 0.5.
    if (ringWidth > 0) _borderSprite->setScale((contentSize().width + 2 * _borderWidth) / ringWidth);
}

void RoundUrlSprite::setCascadeOpacityEnabled(bool enabled) {
    setCascadesOpacity(enabled);
    for (Node* child : children()) child->setCascadesOpacity(enabled);
}

}  // namespace qelvar
