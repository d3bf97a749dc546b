#include "framework/images/UrlSprite.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/nodes/Factories.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kSpinDegreesPerSecond = 180;
/// A failure that comes at once would otherwise make the loading image flash.
constexpr float kFailureDelay = 0.5f;
/// The references of one sprite and of the texture cache.
constexpr int kReferencesOfSoleUser = 2;

bool isWebAddress(const std::string& url) {
    return url.starts_with("http");
}

/// Also ends what the node was doing or about to do. Null is ignored.
void setShown(Node* node, bool shown) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(shown);
}

}  // namespace

UrlSprite::~UrlSprite() {
    removeTextureIfNeed();
}

UrlSprite* UrlSprite::create(Size size, const std::string& url) {
    return qelvar::create<UrlSprite>(size, url);
}

bool UrlSprite::init(Size size, const std::string& url) {
    _size = size;
    setContentSize(size);
    if (!url.empty()) loadImage(url);
    return true;
}

void UrlSprite::onExit() {
    Sprite::onExit();
    forgetUrl();
}

// ---- Loading

void UrlSprite::setUrl(const std::string& url) {
    if (url.empty() || url == _url) return;
    if (isWebAddress(url)) {
        loadImage(url);
    } else {
        loadLocalImage(url);
    }
}

void UrlSprite::loadImage(const std::string& url) {
    dropPicture();
    _url = url;
    setState(LoadState::Loading);
    UrlImageLoader::getInstance().loadUrl(url, [self = RefPtr(this), url](bool ok, const std::string& path) {
        self->onLoadEnded(url, ok, path);
    });
}

void UrlSprite::onLoadEnded(const std::string& url, bool ok, const std::string& path) {
    if (url != _url) {
        // An answer that comes too late must not disturb the picture that was asked for since.
        if (_url.empty() && _state == LoadState::Loading) setState(LoadState::Failed);
    } else if (ok && setImage(path)) {
        _localPath = path;
        setState(LoadState::Loaded);
    } else {
        // A file that is no picture goes, so that the next request downloads it again.
        if (ok) Files::shared().remove(path);
        _url.clear();
        setState(LoadState::Failed);
    }
}

void UrlSprite::loadLocalImage(const std::string& path) {
    forgetUrl();
    _localPath = path;
    setState(LoadState::Loaded);
}

void UrlSprite::clearUrl() {
    _url.clear();
    dropPicture();
}

void UrlSprite::forgetUrl() {
    if (isWebAddress(_url)) removeTextureIfNeed();
    _url.clear();
}

void UrlSprite::dropPicture() {
    removeTextureIfNeed();
    setTexture(nullptr);
    if (_state != LoadState::Loaded) return;
    // The size and scale were the picture's; a placeholder needs the box.
    setContentSize(_size);
    setScale(1);
}

void UrlSprite::removeTextureIfNeed() {
    const Texture* shown = texture();
    if (!shown || shown->referenceCount() > kReferencesOfSoleUser) return;
    TextureCache::shared().remove(shown);
    setTexture(nullptr);
}

// ---- Looks

void UrlSprite::setPlaceHolder(const std::string& imageName) {
    if (_state == LoadState::Loaded) return;
    if (const auto frame = std::exchange(_scale9PlaceHolder, nullptr)) frame->removeFromParent();
    setImage(imageName);
    setContentSize(_size);
}

void UrlSprite::setScale9PlaceHolder(const std::string& imageName, const Rect& capInsets) {
    if (!_scale9PlaceHolder) {
        _scale9PlaceHolder = add<NineSlice>();
        _scale9PlaceHolder->setZOrder(-1);
    }
    _scale9PlaceHolder->setImage(imageName);
    _scale9PlaceHolder->setCapInsets(capInsets);
    _scale9PlaceHolder->setContentSize(_size);
    _scale9PlaceHolder->setPosition(_size.center());
    _scale9PlaceHolder->setVisible(_state != LoadState::Loaded);
}

void UrlSprite::setState(LoadState state) {
    _state = state;
    switch (state) {
        case LoadState::Loading: return showLoading();
        case LoadState::Loaded: return showLoaded();
        default: return showFaided();
    }
}

void UrlSprite::showLoading() {
    prepareIndicator(_loadingSprite, _loadingImage);
    setShown(_scale9PlaceHolder, true);
    setShown(_loadingSprite, true);
    setShown(_failedSprite, false);
    if (_loadingSprite)
        _loadingSprite->runAction(act::repeatForever(act::rotateBy(1, kSpinDegreesPerSecond)));
}

void UrlSprite::showLoaded() {
    // A missing picture must not leave the last one showing, which in a recycled cell is another row's.
    if (!isWebAddress(_url) && !setImage(_localPath)) dropPicture();
    fitPicture();
    setShown(_scale9PlaceHolder, false);
    setShown(_loadingSprite, false);
    setShown(_failedSprite, false);
}

void UrlSprite::showFaided() {
    prepareIndicator(_failedSprite, _failedImage);
    setShown(_scale9PlaceHolder, true);
    setShown(_failedSprite, false);
    if (Sprite* spinner = _loadingSprite) {
        spinner->runAction(
            act::sequence(act::delay(kFailureDelay), act::call([spinner] { setShown(spinner, false); })));
    }
    if (_failedSprite) _failedSprite->runAction(act::sequence(act::delay(kFailureDelay), act::show()));
}

void UrlSprite::prepareIndicator(RefPtr<Sprite>& indicator, const std::string& imageName) {
    if (imageName.empty()) return;
    if (!indicator) indicator = add<Sprite>();
    indicator->setImage(imageName);
    indicator->setPosition(_size.center());
}

void UrlSprite::fitPicture() {
    // The whole picture, not the texture's rectangle, which is smaller for a frame that was trimmed.
    const Size picture = region().originalSize;
    if (picture.width <= 0 || picture.height <= 0) return;
    const Vec2 ratio = _size.toVec2() / picture.toVec2();
    setContentSize(picture);
    setScale(_fillMode ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
}

}  // namespace qelvar
