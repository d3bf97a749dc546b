/*
 * Turns a layout name into a path and builds that file's nodes into the scene.
 */
#include "framework/scenes/StatefulScene.h"

#include "framework/layout/NodeMaker.h"

namespace qelvar {

void StatefulScene::setContent(const std::string& name) {
    makeNodeWithXml(this, "layout/" + name + ".xml");
}

}  // namespace qelvar
