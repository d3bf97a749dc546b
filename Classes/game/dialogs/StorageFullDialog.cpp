/*
 * Loads the layout of the storage notice, lets its OK button dismiss the dialog, and reports the
 * showing even when that button is missing.
 */
#include "Classes/game/dialogs/StorageFullDialog.h"

#include "Classes/online/Stats.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

using namespace qelvar;

void StorageFullDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/dialog/storage_full_dialog.xml");
    if (auto* ok = findChildById<FlatButton>(_content, "btn_ok")) ok->setCallBack([this] { dismiss(); });
    Stats::onEvent("Storage_full_show");
}
