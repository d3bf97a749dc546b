#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What takes the keyboard's text while it has the focus (see `Input::setTextFocus`).
class TextInput {
public:
    /// UTF-8, typed or pasted.
    virtual void insertText(std::string_view text) = 0;
    virtual void pressEditKey(EditKey key) = 0;
    virtual void onFocusLost() = 0;

    /// Where the field is in world space, so that an input method can show its choices beside it.
    virtual Rect textInputArea() const = 0;

protected:
    ~TextInput() = default;
};

}  // namespace engine
