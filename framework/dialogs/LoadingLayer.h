#pragma once

#include <string>

#include "engine/render/ColorLayer.h"

namespace qelvar::exp {

/// The dimmed overlay that blocks touches and the back key while the player waits. A scene has at most one.
class LoadingLayer : public engine::ColorLayer {
public:
    /// Of the overlay in its scene, so that what waits for it can find it.
    static constexpr char kName[] = "_zumbra_loading";

    /// The overlay of the running or incoming scene, made unless it is there; null without a scene. It blocks
    /// at once, and shows its content after `delay` seconds.
    static LoadingLayer* show(const std::string& text, float delay);
    static LoadingLayer* show(float delay) { return show({}, delay); }

    /// Fades out and removes that overlay, if there is one.
    static void dismiss();

    /// The layout of the overlays that are made from now on. Its label "label_desc" gets the text.
    static void setContentLayout(const std::string& path);

    bool init(const std::string& text, float delay);
    void dismissSelf();

private:
    engine::Node* _content = nullptr;
    bool _dismissed = false;
};

}  // namespace qelvar::exp
