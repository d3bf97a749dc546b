#pragma once

#include <string>

#include "engine/render/NineSlice.h"

namespace qelvar {

/// A sprite that shows a local picture or one from the web in a box of a given size. A loaded picture keeps
/// its own content size, and the sprite is scaled so that it fits the box.
///
/// On leaving the scene it forgets its address and lets a remote picture go: set the address again to reuse
/// it.
class UrlSprite : public engine::Sprite {
public:
    enum class LoadState { Loading = 0, Failed = 1, Loaded = 2 };

    ~UrlSprite() override;

    /// Autoreleased. Loading starts unless the address is empty.
    static UrlSprite* create(engine::Size size, const std::string& url);
    virtual bool init(engine::Size size, const std::string& url = {});

    /// A web address or the name of a local picture. An empty text and the present address are ignored.
    void setUrl(const std::string& url);
    /// The sprite stays alive until the answer has come.
    void loadImage(const std::string& url);
    void loadLocalImage(const std::string& path);
    /// Forgets the address and shows nothing.
    void clearUrl();

    /// Whether a picture is scaled to cover the box, instead of fitting inside it.
    void setFillMode(bool fill) { _fillMode = fill; }

    /// Fills the box until the picture comes, so it is set after the address. Ignored once that has loaded.
    void setPlaceHolder(const std::string& imageName);
    void setScale9PlaceHolder(const std::string& imageName, const engine::Rect& capInsets);
    // These two show from the next time that their state begins.
    void setLoadingImage(std::string imageName) { _loadingImage = std::move(imageName); }
    void setFailedImage(std::string imageName) { _failedImage = std::move(imageName); }

    LoadState state() const { return _state; }
    void setState(LoadState state);

    /// Frees the texture that is shown, unless something else shows it too.
    void removeTextureIfNeed();

    void onExit() override;

protected:
    virtual void showLoading();
    virtual void showLoaded();
    virtual void showFaided();

private:
    void onLoadEnded(const std::string& url, bool ok, const std::string& path);
    void forgetUrl();
    void dropPicture();
    void fitPicture();
    /// Makes the child if need be, and has it show the image in the middle of the box.
    void prepareIndicator(engine::RefPtr<engine::Sprite>& indicator, const std::string& imageName);

    bool _fillMode = false;
    LoadState _state = LoadState::Loading;
    engine::Size _size;
    /// Empty for a local picture.
    std::string _url;
    std::string _loadingImage;
    std::string _failedImage;
    std::string _localPath;
    engine::RefPtr<engine::Sprite> _loadingSprite;
    engine::RefPtr<engine::Sprite> _failedSprite;
    engine::RefPtr<engine::NineSlice> _scale9PlaceHolder;
};

}  // namespace qelvar
