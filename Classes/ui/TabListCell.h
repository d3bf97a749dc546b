#pragma once

#include <functional>

#include "framework/images/UrlSprite.h"
#include "framework/lists/TableViewCell.h"

/// The standard cell of the home screen's lists: a picture under a frame. A click plays the click sound, and
/// further clicks are ignored for half a second. Touch is on.
class TabListCell : public qelvar::TableViewCell {
public:
    virtual bool init(engine::Size size);

    /// What a click does. It may reload the table, and so replace itself.
    std::function<void()> callback;

protected:
    void showNormalLook() override;
    void showPressedLook() override;

    /// Keeps a press from dimming the picture, as for a row that only holds a place.
    bool _pressFeedbackOff = false;
    // Children. The frame is null when its picture is missing.
    qelvar::UrlSprite* _image = nullptr;
    engine::NineSlice* _frame = nullptr;

private:
    void onCellClick();

    bool _clickMuted = false;
};
