/*
 * Reports on the running scene. `tree` and `find` describe its nodes as they stand, whereas `shot`
 * and `stats` first draw it through `drawFrame`, without `runFrame` and so without advancing the
 * clock.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tests/driver/Arguments.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/Driver.h"
#include "tests/driver/SceneReport.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

void drawFrame() {
    // A game can have launched and still have no view to draw into.
    if (!Director::shared().view()) throw CommandError("the game has made no view");
    Director::shared().drawScene();
}

}  // namespace

json Driver::tree(Arguments& arguments) {
    arguments.expectEnd();
    return {{"tree", describeTree(runningScene())}};
}

json Driver::find(Arguments& arguments) {
    json nodes = json::array();
    // No match gives an empty array, whereas `tap` treats it as an error.
    for (const Node* node : findNodes(runningScene(), arguments.text("a class, name or text"))) {
        nodes.push_back(describeNode(*node));
    }
    return {{"nodes", std::move(nodes)}};
}

json Driver::shot(Arguments& arguments) {
    // The path takes the rest of the line, blanks included, and a relative one starts from the
    // process's working folder.
    const std::string path = std::filesystem::absolute(arguments.text("a file"));
    drawFrame();
    if (!Renderer::shared().readFrame()->savePng(path)) throw CommandError("cannot write " + path);
    return {};
}

json Driver::stats(Arguments& arguments) {
    arguments.expectEnd();
    drawFrame();
    const FrameStats frame = Renderer::shared().stats();
    return {{"drawCalls", frame.drawCalls},
            {"quads", frame.quads},
            {"liveNodes", Node::liveCount()},
            {"textureBytes", Texture::liveBytes()}};
}

}  // namespace tests
