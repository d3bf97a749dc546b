#pragma once

#include "engine/scene/Scene.h"
#include "engine/widgets/EditBox.h"

namespace tests {

/// From the top: a landscape, four scripts, nested clipping beside a list, and controls.
class ShowcaseScene : public engine::Scene, private engine::EditBoxDelegate {
public:
    ShowcaseScene();

    void onEnterFinished() override;

private:
    void addLandscape();
    void addTexts();
    void addNestedClipping();
    void addList();
    void addControls();
    void listenForBackKey();

    void editBoxReturn(engine::EditBox* box) override;
};

}  // namespace tests
