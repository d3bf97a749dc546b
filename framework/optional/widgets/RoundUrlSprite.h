#pragma once

#include <string>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace qelvar {

/// A round picture, as of a player, from a local path or a web address, with a round placeholder until it
/// comes and an optional ring around it. The picture fits the node's box, and the circle is that box's
/// width and 4 points more, about its middle.
class RoundUrlSprite : public engine::Node {
public:
    ~RoundUrlSprite() override;

    /// Autoreleased; loading starts unless the address is empty. Null when it cannot be made.
    static RoundUrlSprite* create(engine::Size size, const std::string& url);
    bool init(engine::Size size, const std::string& url);

    /// An empty address only forgets the present one.
    void displayUrl(const std::string& url);
    const std::string& url() const { return _url; }

    /// A sprite frame or an image file. Ignored once a picture is shown.
    void setPlaceHolder(const std::string& imageName);
    /// The ring shows once it has a width, and is then as wide as the node and that width on each side.
    void setBorderRes(const std::string& imageName);
    void setBorderWidth(float width);

    /// Frees the texture of the loaded picture, unless something else shows it too.
    void clearTextureCache();

    /// For the node and each direct child.
    void setCascadeOpacityEnabled(bool enabled);

    // Null while there is none.
    engine::ClippingNode* imageClip() const { return _imageClip; }
    engine::ClippingNode* placeholderClip() const { return _placeholderClip; }
    engine::Sprite* borderSprite() const { return _borderSprite; }

private:
    /// The node stays alive until the answer has come, which may be at once.
    void loadImage(const std::string& url);
    void onImageLoaded(const std::string& url, bool ok, const std::string& path);
    /// Removes the picture, and forgets it and its texture.
    void dropImage();
    engine::ClippingNode* createRoundSprite(engine::Sprite* sprite);
    void createBorder();
    void scaleBorder();

    std::string _url;
    engine::RefPtr<engine::ClippingNode> _imageClip;
    engine::RefPtr<engine::ClippingNode> _placeholderClip;
    engine::RefPtr<engine::Sprite> _borderSprite;
    /// Shown by `_imageClip`'s sprite.
    engine::WeakPtr<engine::Texture> _loadedTexture;
    std::string _borderRes;
    float _borderWidth = 0;
};

}  // namespace qelvar
