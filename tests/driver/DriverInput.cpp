/*
 * Turns touch, key and typing commands into calls on the shared `Input`. `tap` runs frames of its
 * own; the others change the input and return, so a later command has to run the frames.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "tests/driver/Arguments.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/Driver.h"
#include "tests/driver/SceneReport.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

Vec2 readTarget(Arguments& arguments) {
    // Coordinates are tried first: "tap 100 200" is a point, while "tap Play" is left unread by
    // `onlyPoint` and becomes a search text.
    if (const std::optional<Vec2> point = arguments.onlyPoint()) return *point;
    const std::string what = arguments.text("X and Y, or a class, name or text");
    const std::vector<const Node*> matches = findNodes(runningScene(), what);
    if (matches.empty()) throw CommandError("nothing visible matches \"" + what + '"');
    // Of several matches, the last one found is taken.
    return matches.back()->worldBox().center();
}

int readFingerThatIsDown(Arguments& arguments) {
    const int finger = arguments.finger();
    if (!Input::shared().isFingerDown(finger)) throw CommandError("that finger is not down");
    return finger;
}

// Picks the lowest free number, so a tap does not disturb fingers held by `down`: with 0 and 1
// held, it uses 2.
int firstFreeFinger() {
    int finger = 0;
    while (Input::shared().isFingerDown(finger)) ++finger;
    return finger;
}

}  // namespace

json Driver::tap(Arguments& arguments) {
    const Vec2 point = readTarget(arguments);
    const int finger = firstFreeFinger();
    Input::shared().touchDown(finger, point);
    // One frame passes with the finger down and another after it is lifted, so the game runs in
    // both states.
    runFrame();
    Input::shared().touchUp(finger);
    runFrame();
    return {};
}

json Driver::down(Arguments& arguments) {
    const int finger = arguments.finger();
    // `point` already insists that the line ends after Y, so no `expectEnd` follows here or in
    // `move`.
    Input::shared().touchDown(finger, arguments.point());
    return {};
}

json Driver::move(Arguments& arguments) {
    const int finger = readFingerThatIsDown(arguments);
    Input::shared().touchMove(finger, arguments.point());
    return {};
}

json Driver::up(Arguments& arguments) {
    const int finger = readFingerThatIsDown(arguments);
    arguments.expectEnd();
    Input::shared().touchUp(finger);
    return {};
}

json Driver::key(Arguments& arguments) {
    if (arguments.word("\"back\"") != "back") throw CommandError("the only key is \"back\"");
    arguments.expectEnd();
    Input::shared().keyDown(Key::Back);
    Input::shared().keyUp(Key::Back);
    return {};
}

json Driver::type(Arguments& arguments) {
    TextInput* field = Input::shared().textFocus();
    if (!field) throw CommandError("no edit box has the focus");
    field->insertText(arguments.text("a text"));
    return {};
}

}  // namespace tests
