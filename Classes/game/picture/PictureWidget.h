#pragma once

#include <vector>

#include "Classes/model/play/GameData.h"
#include "engine/widgets/ScrollView.h"

class CloudWidget;
class TreasureWidget;

/// The playing field, as large as the screen: the level's picture, the objects still hidden in it, and the
/// clouds. It takes no touches itself. Its owner pans and zooms it, and it keeps the camera on what is open.
///
/// All of it lies in the content node, above a strip of clouds that lets the picture's lower edge be panned
/// clear of the footer. The areas are the picture's quarters: lower left, lower right, upper left, upper
/// right.
class PictureWidget : public engine::ScrollView {
public:
    /// The level's textures must be loaded. It never fails.
    bool init(GameData* gameData);

    /// Its position and scale are the camera.
    engine::Node* getContentNode() const { return _contentNode; }
    CloudWidget* getCloudWidget() const { return _cloudWidget; }

    // ---- The camera

    /// By so many screen points, as far as the limits allow.
    void moveContent(engine::Vec2 delta);
    /// Within the zoom limits. The position is left alone: follow it with `moveContent`.
    void scaleContent(float scale);
    /// From the world to the content node.
    engine::Vec2 convertToImagePosition(engine::Vec2 worldPoint) const;
    /// The nearest position of the content node, at that scale, from which only what is open can be seen.
    engine::Vec2 getValidPosition(engine::Vec2 position, float scale) const;

    /// The opening zoom.
    void showEnterAnimation();
    /// To the middle of the area that was opened last.
    void cameraMoveToNewArea(float duration, float delay);

    // ---- Hidden objects

    /// Places those that are not found yet: of all open areas, or only of the one opened last.
    void createTreasures(bool onlyCurrentGroup);
    const std::vector<TreasureWidget*>& getTreasures() const { return _treasures; }
    // The first in the list that matches, or null.
    TreasureWidget* findObjectAt(engine::Vec2 worldPoint) const;
    TreasureWidget* findObjectById(int id) const;
    /// For one that the game data already counts as found. Its node stays, for the footer to take.
    void removeTreasure(TreasureWidget* treasure);

    // ---- Hints

    bool isHintShowing() const { return _hintTarget != nullptr; }
    /// Zooms in on an object and rings it until it is found. Does nothing while a hint is showing, or when
    /// `getTreasures` is empty.
    void showHint();
    /// Back to the hint that is showing, if any.
    void moveToHint();

    // ---- Clouds. Group n lies between area n and the next.

    void showCloud(int group);
    void hideCloud(int group);
    /// Covers the area after `group`, for `eliminateCloud` to reveal.
    void generateCloud(int group);
    void eliminateCloud(int group);

    // ---- What a game on a part of the picture needs of it

    /// The border, and the little below it that shows between the clouds.
    engine::Rect getLocalVisibleArea() const;
    static bool isItemVisibleInArea(const ImageItemData& item, engine::Size frameSize,
                                    const engine::Rect& area);

private:
    bool isClassic() const { return _gameData->mode == GameMode::Classic; }
    engine::Size pictureSize() const;
    /// From the level's coordinates to the content node's.
    engine::Vec2 toContent(engine::Vec2 picturePoint) const;

    void makeContent();
    void createBg();
    void createImageItems();
    void createSpine();
    void createCloud();
    void createTreasure(const TreasureData* kind, int index);
    void animate(engine::Node* node, const std::string& animationName) const;

    /// The part of the picture that the camera keeps to.
    engine::Rect openArea() const;
    void calculateParameters();
    float limitScale(float scale) const;
    /// The content node's position that puts this point of it in the middle of the view.
    engine::Vec2 positionCentring(engine::Vec2 point, float scale) const;
    /// Takes the place of any such move that is under way.
    void moveCamera(engine::Vec2 point, float scale, float duration, float delay = 0);
    void ringHintTarget();
    void endHint();

    engine::RefPtr<GameData> _gameData;
    /// The area that the camera's limits were worked out for.
    int _groupIndex = 0;
    /// The height of the strip below the picture.
    float _bottomMargin = 0;
    float _minScale = 0;

    // All are descendants.
    engine::Node* _contentNode = nullptr;
    CloudWidget* _cloudWidget = nullptr;
    std::vector<TreasureWidget*> _treasures;
    engine::Node* _hintCircle = nullptr;
    TreasureWidget* _hintTarget = nullptr;
};
