/*
 * Turns the general start dialog into the daily popup. The base class builds the panel;
 * `makeContent` then picks a look by today's festival, puts the header picture into the clip,
 * rebinds the start button and adds a later button and the tags. Both buttons end in `close`,
 * which reports the choice and dismisses the dialog. The header's name is kept so that its texture
 * can be dropped at the end.
 */
#include "Classes/daily/DailyTaskStartDialog.h"

#include <nlohmann/json.hpp>

#include <array>

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"
#include "engine/core/Clock.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

struct Look {
    const char* header;
    const char* firstTag;
    const char* secondTag;
};

/// By festival code: none, halloween, thanksgiving, christmas.
constexpr std::array<Look, 4> kLooks{{
    {"res/img_start_daily.png", "", ""},
    {"res/img_start_daily_halloween.png", "daily_task/img_tag_halloween_1.png",
     "daily_task/img_tag_halloween_2.png"},
    {"res/img_start_daily_thanksgiving.png", "daily_task/img_tag_thanksgiving_1.png",
     "daily_task/img_tag_thanksgiving_2.png"},
    {"res/img_start_daily_christmas.png", "daily_task/img_tag_christmas_1.png",
     "daily_task/img_tag_christmas_2.png"},
}};

constexpr int kTagZOrder = 5;
constexpr float kLaterBelowPanel = 90;
constexpr float kPanelRise = 30;

// Codes outside the table fall back to the plain look: 3 gives christmas, while 4 or -1 gives
// entry 0. `std::ssize` is signed, so a negative code compares correctly.
const Look& lookOf(int festival) {
    return festival > 0 && festival < std::ssize(kLooks) ? kLooks[festival] : kLooks[0];
}

}  // namespace

DailyTaskStartDialog::~DailyTaskStartDialog() = default;

std::string DailyTaskStartDialog::getTitle() {
    return L_STR("DAILY");
}

std::string DailyTaskStartDialog::getContext() {
    return L_STR("DAILY_TASK_START");
}

void DailyTaskStartDialog::makeContent() {
    GameStartDialog::makeContent();
    if (!_content) return;

    const Look& look = lookOf(DailyTaskManager::getFestivalCode(Clock::shared().now()));
    // Kept for `unloadResources`, which has to remove the same picture even if the date has
    // changed since.
    _headerPicture = look.header;
    if (Sprite* header = makeSprite(_pictureClip, _headerPicture)) Align(header).centerX().centerY();

    // May be null. `bindStartButton` and `addTags` both allow for that, and the popup then still
    // has its later button.
    auto* start = findChildById<FlatButton>(_content, "btn_start");
    bindStartButton(start);
    makeLaterButton();
    _content->setPosition(_content->position() + Vec2(0, kPanelRise));
    addTags(start, look.firstTag, look.secondTag);

    Sounds::playEffect(Sounds::EffectType::DAILY_PROMOTION_POP);
    Stats::onEvent("daily_popup_show");
}

void DailyTaskStartDialog::bindStartButton(FlatButton* start) {
    if (!start) return;
    start->setText(L_STR("Play"));
    start->setCallBack([this] { close(Start, "daily_popup_start"); });
}

void DailyTaskStartDialog::makeLaterButton() {
    auto* later = make<FlatButton>(_content);
    later->enableBold();
    later->setText(L_STR("Later"), 44);
    later->enableUnderline();
    later->setCallBack([this] { close(Later, "daily_popup_later"); });
    // Measured after the text is set, since the height depends on it. The sum puts the button's
    // lower edge 90 below the panel whatever its anchor: at height 50 and anchor 0.5, y is -65 and
    // the edge is at -90.
    const float height = scaledSize(*later).y;
    later->setPosition({getCenter(_content).x, -kLaterBelowPanel + placingAnchor(*later).y * height});
}

/// Each tag sits twice: on the panel beside the picture, and on a corner of the start button.
void DailyTaskStartDialog::addTags(FlatButton* start, const std::string& first, const std::string& second) {
    const Vec2 picture = _pictureClip ? _pictureClip->position() : getCenter(_content);
    const Size button = start ? start->contentSize() : Size{};
    if (!first.empty()) {
        if (Sprite* tag = makeSprite(nullptr, first)) {
            _content->addChild(tag, kTagZOrder);
            tag->setPosition(picture + Vec2(130, 100));
        }
        if (Sprite* tag = start ? makeSprite(nullptr, first) : nullptr) {
            start->addChild(tag, kTagZOrder);
            const Size size = tag->contentSize();
            // Half the tag's size is taken off so that its edges, not its centre, overhang: 10
            // past the left side and 25 above the top. The second tag hangs 10 past the right side
            // and 5 below the bottom.
            tag->setPosition({-10 + size.width / 2, button.height + 25 - size.height / 2});
        }
    }
    if (!second.empty()) {
        if (Sprite* tag = makeSprite(nullptr, second)) {
            _content->addChild(tag, kTagZOrder);
            tag->setPosition(picture + Vec2(-145, -50));
        }
        if (Sprite* tag = start ? makeSprite(nullptr, second) : nullptr) {
            start->addChild(tag, kTagZOrder);
            const Size size = tag->contentSize();
            tag->setPosition({button.width + 10 - size.width / 2, -5 + size.height / 2});
        }
    }
}

void DailyTaskStartDialog::close(Result result, const char* event) {
    // A second tap during closing stops here, so one popup gives one event and one result.
    if (isDismissed()) return;
    Stats::onEvent(event);
    notifyCallback(result);
    dismiss();
}

void DailyTaskStartDialog::unloadResources() {
    // The name is empty if `makeContent` stopped early, and then there is nothing to remove. Only
    // the header goes; the tag pictures are left alone.
    if (!_headerPicture.empty()) TextureCache::shared().remove(_headerPicture);
}
