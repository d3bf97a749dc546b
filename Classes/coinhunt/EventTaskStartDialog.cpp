/*
 * Fills the start dialog with the hunt's name, description and picture, and adapts it to where it
 * is shown. On the home screen it gets its own Start action and a "Later" button, and each reports
 * its result before dismissing. In the game the start button keeps the behaviour that
 * GameStartDialog gave it.
 */
#include "Classes/coinhunt/EventTaskStartDialog.h"

#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kPicture[] = "res/img_start_event.png";
constexpr float kLaterTextSize = 44;
/// From the panel's bottom down to the bottom of "Later".
constexpr float kLaterBelowPanel = 90;
/// What the panel rises by, to make room for "Later".
constexpr float kPanelLift = 30;

}  // namespace

bool EventTaskStartDialog::init(Way way, EventTaskPuzzleData* hunt) {
    // The title and the description read _hunt without a check, so a null hunt is refused before
    // the base builds anything.
    if (!hunt) return false;
    _way = way;
    _hunt = hunt;
    return DialogBase::init(0);
}

std::string EventTaskStartDialog::getTitle() {
    return _hunt->eventTask ? _hunt->eventTask->getName() : std::string();
}

std::string EventTaskStartDialog::getContext() {
    // The task's description is a format string, filled with the hunt's countdown.
    return _hunt->eventTask ? formatText(_hunt->eventTask->getStartDesc(), _hunt->countdown) : std::string();
}

void EventTaskStartDialog::makeContent() {
    // The base creates the panel, the picture's clip and the start button, which the lines below
    // adjust.
    GameStartDialog::makeContent();
    if (!_content) return;
    if (_pictureClip) Align(makeSprite(_pictureClip, kPicture)).centerX().centerY();

    if (_way == HomePopup) {
        if (auto* start = findChildById<FlatButton>(_content, "btn_start")) {
            start->setCallBack([this] {
                Stats::onEvent("coinRush_popup_start");
                notifyCallback(Start);
                dismiss();
            });
        }
        addLaterButton();
        _content->setPosition(_content->position() + Vec2(0, kPanelLift));
        Stats::onEvent("coinRush_popup_show");
    } else {
        Stats::onEvent("coinRush_start");
    }
    Sounds::playEffect(Sounds::EffectType::EVENT_PROMOTION_POP);
}

void EventTaskStartDialog::addLaterButton() {
    auto* later = make<FlatButton>(_content);
    later->setText(L_STR("Later"), kLaterTextSize);
    later->enableBold();
    later->enableUnderline();
    later->setTextColor({255, 255, 255});
    later->setAnchor({0.5f, 0});
    // Anchored at its bottom edge, the button ends 90 below the panel. As the panel rises by 30,
    // that is 60 below where the panel's bottom was before.
    later->setPosition({_content->contentSize().width / 2, -kLaterBelowPanel});
    later->setCallBack([this] {
        Stats::onEvent("coinRush_popup_later");
        notifyCallback(Later);
        dismiss();
    });
}

void EventTaskStartDialog::unloadResources() {
    // Drops the picture from the texture cache, as only this dialog's content puts it there in
    // this code.
    TextureCache::shared().remove(kPicture);
}
