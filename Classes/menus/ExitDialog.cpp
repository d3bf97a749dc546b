/*
 * Builds the exit prompt from its layout and wires two buttons: one ends the director, the other
 * dismisses the dialog. Without the layout nothing is wired, and a missing button is skipped.
 */
#include "Classes/menus/ExitDialog.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Director.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

void ExitDialog::makeContent() {
    _dismissOnBackKey = true;
    _content = makeNodeWithXml(nullptr, "layout/dialog/exit_dialog.xml", Json::object());
    if (!_content) return;

    if (auto* leave = findChildById<FlatButton>(_content, "btn_exit"))
        leave->setCallBack([] { Director::shared().end(); });
    if (auto* back = findChildById<FlatButton>(_content, "btn_back"))
        back->setCallBack([this] { dismiss(); });
}
