/*
 * Shows one of two layouts, chosen by the result given to init().
 */
#include "Classes/online/SignResultDialog.h"

#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

using namespace qelvar;

bool SignResultDialog::init(bool success) {
    // Stored before the base init, so that makeContent() finds the right result even when it runs
    // from there.
    _success = success;
    return DialogBase::init(0);
}

void SignResultDialog::makeContent() {
    _content = makeNodeWithXml(
        nullptr, _success ? "layout/sign/sign_success_dialog.xml" : "layout/sign/sign_fail_dialog.xml");
    if (!_content) return;
    if (auto* ok = findChildById<FlatButton>(_content, "btn_ok")) ok->setCallBack([this] { dismiss(); });
}
