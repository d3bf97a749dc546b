/*
 * Lists the supported languages as rows and switches the game to the one that is tapped. A tap
 * moves the check mark, sets the language, reports the result and dismisses the dialog; only then
 * is the running scene restored from its own state, so that it is built under the new language.
 */
#include "Classes/menus/LanguageDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/menus/LanguageItem.h"
#include "Classes/ui/TransitionLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/StatefulScene.h"
#include "framework/scenes/TransitionCustom.h"
#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Size kListSize{620, 750};
constexpr Vec2 kListPosition{0, 20};
constexpr char kRebuildTransition[] = "trans/game_to_home";

}  // namespace

void LanguageDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/dialog/language_dialog.xml", Json::object());
    if (!_content) return;

    auto* list = _content->add<ListView>();
    list->setDirection(ScrollView::Direction::Vertical);
    list->setContentSize(kListSize);
    list->setScrollBarEnabled(false);
    list->setPosition(kListPosition);
    list->setBounceEnabled(true);
    list->setGravity(ListView::Gravity::Center);

    for (const Language language : getSupportedLangs()) {
        auto* row = make<LanguageItem>(list, language);
        if (!row) continue;
        // The current language starts out as the selected row, so tapping it counts as no choice.
        if (language == getLang()) {
            row->selectBox(true);
            _selected = row;
        }
        row->setCallBack([this, row, language] { choose(row, language); });
    }

    if (auto* close = findChildById<FlatButton>(_content, "btn_close")) {
        close->setCallBack([this] {
            notifyCallback(Kept);
            dismiss();
        });
    }
}

void LanguageDialog::choose(LanguageItem* row, Language language) {
    // Once a choice has dismissed the dialog, further taps must not switch the language or rebuild
    // the scene a second time.
    if (isDismissed() || row == _selected) return;
    if (_selected) _selected->selectBox(false);
    setLang(language);
    _selected = row;
    row->selectBox(true);

    if (Scene* scene = ancestor<Scene>()) make<TransitionLayer>(scene);
    // Reported before the dialog goes: SettingDialog dismisses itself in this callback, ahead of
    // the rebuild.
    notifyCallback(Changed);
    dismiss();
    rebuildRunningScene();
}

void LanguageDialog::rebuildRunningScene() {
    auto* running = dynamic_cast<StatefulScene*>(Director::shared().runningScene());
    if (!running) return;
    SceneState* state = running->getState();
    // Written into the state before restore(), so that the scene being built can read it.
    state->values()["restart"] = true;
    // When nothing can be restored, the running scene stays.
    if (Scene* rebuilt = state->restore())
        Director::shared().replaceScene(TransitionCustom::create(rebuilt, kRebuildTransition));
}
