#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"

namespace qelvar {

/// A picture attached to the feedback form. A tap shows it over the whole screen; its "delete_btn" asks the
/// form to take it off.
class PictureItem : public engine::Widget {
public:
    /// The layout's root is a `FlatButton`, and it shows the parameter "pic_src".
    bool init(const std::string& layout, const std::string& path);

    void previewPicture();
    const std::string& getPicturePath() const { return picturePath; }

    /// Called with 0 by the delete button.
    std::function<void(int)> deleteCallback;

private:
    engine::Node* contentNode = nullptr;
    std::string picturePath;
};

}  // namespace qelvar
