/*
 * Builds the gallery's home screen and the two screens that it pushes, a table and a calendar. The
 * home screen shows the common buttons in their looks and, below a divider, a menu whose buttons
 * each call one function that opens an exhibit. Pushed screens share a title bar with a close
 * button, which takes the previous screen from the scene stack and slides back to it. The table
 * fills reused cards by row number, and the calendar asks its scene, as its delegate, for days and
 * tells it of month changes.
 */
#include "tests/showcase/GalleryScenes.h"

#include <array>

#include "Classes/app/PrivacyDialog.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/TabListCell.h"
#include "Classes/ui/TabListView.h"
#include "Classes/ui/TextBubble.h"
#include "Classes/ui/TransitionLayer.h"
#include "engine/core/Clock.h"
#include "engine/render/ColorLayer.h"
#include "framework/calendar/CalendarView.h"
#include "framework/calendar/DayView.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/dialogs/PictureView.h"
#include "framework/dialogs/Toast.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/Navigation.h"
#include "framework/scenes/TransitionPopOut.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/util/Dates.h"

namespace tests {

using namespace engine;
using namespace qelvar;

namespace {

constexpr float kBarHeight = 118;
constexpr Color kTitleColor{51, 51, 51};
constexpr Color kBodyColor{102, 102, 102};

/// Gives the scene its paper and its title bar, which it returns.
Node* addPage(Scene* scene, std::string_view title) {
    scene->add<ColorLayer>(Color{248, 249, 250});
    NineSlice* bar = makeScale9Sprite(scene, "common/bg_top.png", {9, 5, 2, 5});
    bar->setContentSize({visibleSize().width, kBarHeight});
    // Keeps the bar above what the scene gets later, such as the table, which is a little taller
    // than the room below the bar.
    bar->setZOrder(1);
    Align(bar).centerX().topMargin(0);
    Align(makeBoldLabel(bar, title, 44, kTitleColor)).centerX().centerY(3);
    return bar;
}

// Needs a scene that was opened with pushScene: the entry popped here is the one that the push
// left, and restoring it gives the scene to slide to.
void slideBack() {
    Scene* previous = SceneStack::globalStack.pop()->restore();
    Director::shared().replaceScene(TransitionPopOut::create(kSlideSeconds, previous));
}

void addClosablePage(Scene* scene, std::string_view title) {
    auto* close = make<FlatButton>(addPage(scene, title), "common/ic_close");
    close->setName("btn_close");
    close->setCallBack(slideBack);
    Align(close).rightMargin(24).centerY(2);
}

/// Lays a ribbon over the panel's top edge, and gives its empty label.
Label* addRibbon(Node* panel) {
    NineSlice* ribbon = makeScale9Sprite(panel, "dialog/img_ribbon.png", {95, 60, 2, 7});
    ribbon->setContentSize({518, 127});
    // The negative margin lifts the ribbon 44 units above the panel's top edge.
    Align(ribbon).centerX().topMargin(-44);
    Label* title = makeBoldLabel(ribbon, "", 44);
    title->setOutline({138, 15, 61}, 3);
    Align(title).centerX().centerY(8);
    return title;
}

FlatButton* addButton(Scene* scene, std::string_view color, const std::string& text, float width) {
    FlatButton* button = makeCommonButton(color, {width, 128});
    button->setText(text);
    // The text may take the button's width less 60, so 230 units on a button of 290. Longer
    // translations are scaled to that.
    button->enableAutoScale(width - 60);
    scene->addChild(button);
    return button;
}

// Nothing is really loaded: a timer on the button takes the layer away after two seconds.
void showLoading(FlatButton* button) {
    exp::LoadingLayer::show(L_STR("PRIVACY_TITLE"), 0);
    button->scheduleOnce("loaded", 2, exp::LoadingLayer::dismiss);
}

// Replaces the home screen with a new one of the same kind, so the transition can be watched
// without leaving the gallery.
void showIris(FlatButton*) {
    make<TransitionLayer>(Director::shared().activeScene());
    replaceSceneWithAnim<GalleryHome>("trans/game_to_home", nullptr);
}

// A cell whose fixed parts are made once in init, while bind sets all that depends on the row. A
// card can therefore be used again for another row without keeping anything of the earlier one.
class Card : public TabListCell {
public:
    static constexpr Size kSize{696, 240};

    bool init(Size size) override {
        if (!TabListCell::init(size)) return false;
        // On a cell of 696 by 240 the ground is 678 by 216, with 9 units free on either side, 18
        // below and 6 above. Its middle is at 18 + 108 = 126, which is also the height given to
        // the picture.
        _ground = add<ColorLayer>(Color{}, Size{size.width - 18, size.height - 24});
        _ground->setPosition({9, 18});
        _image->setUrl("img_icon.png");
        _image->setScale(0.42f);
        _image->setPosition({120, size.height / 2 + 6});
        _name = makeBoldLabel(this, "", 44, kTitleColor);
        _number = makeLabel(this, "", 32, kBodyColor);
        // Both labels get the same point, but the name is anchored by its bottom left corner and
        // the number by its top left one, so the name stands above the line and the number hangs
        // below it.
        _name->setAnchor({0, 0});
        _number->setAnchor({0, 1});
        _name->setPosition({232, 120});
        _number->setPosition({232, 120});
        return true;
    }

    // Rows count from 0. Row 13 of 1000 gets the second ground (13 % 4 = 1), the name of month 2
    // (13 % 12 + 1) and the text "14 / 1000".
    void bind(int row, int rowCount) {
        constexpr std::array<Color, 4> kGrounds{
            {{214, 240, 255}, {255, 241, 194}, {222, 247, 204}, {255, 224, 233}}};
        _ground->setFill(kGrounds[row % kGrounds.size()]);
        _name->setText(getMonthName(row % 12 + 1));
        _number->setText(formatText("%d / %d", row + 1, rowCount));
    }

private:
    ColorLayer* _ground = nullptr;
    Label* _name = nullptr;
    Label* _number = nullptr;
};

class CardList : public TabListView {
public:
    bool init(Size size) override {
        if (!TabListView::init(size)) return false;
        _tableView->setPadding(20, 20);
        _tableView->setDataSource(this);
        return true;
    }

    int numOfCellsInSection(int) override { return 1000; }
    float heightOfCell(int, int) override { return Card::kSize.height + 16; }

    TableViewCell* cellAtIndex(int section, int row) override {
        // Null when there is no card to use again, and then a new one is made. Either kind goes
        // through bind before it is shown.
        Card* card = _tableView->dequeueCell<Card>();
        if (!card) card = create<Card>(Card::kSize);
        card->bind(row, numOfCellsInSection(section));
        return card;
    }
};

}  // namespace

bool GalleryHome::init(SceneState*) {
    addPage(this, "Gallery");
    addButtonLooks();
    addMenu();
    return true;
}

// The state carries no values, as init ignores the one that it is given.
SceneState* GalleryHome::getState() {
    return makeState<GalleryHome>();
}

void GalleryHome::addButtonLooks() {
    constexpr float kColumnPitch = 236;
    // Heights are measured from the middle of the screen. The captions stand at 510 and the four
    // rows at 430, 318, 206 and 94, which keeps them all above the divider at 0.
    float y = 510;
    Align(makeLabel(this, "Normal", 28, kBodyColor)).centerX(-kColumnPitch).centerY(y);
    Align(makeLabel(this, "Pressed", 28, kBodyColor)).centerX().centerY(y);
    Align(makeLabel(this, "Disabled", 28, kBodyColor)).centerX(kColumnPitch).centerY(y);
    y -= 80;
    for (const char* color : {"green", "blue", "orange", "grey"}) {
        for (int column : {-1, 0, 1}) {
            FlatButton* button = addButton(this, color, L_STR("PRIVACY_ACCEPT"), 290);
            button->setScale(0.75f);
            // The columns follow the captions: -1 is left normal, 0 is selected and 1 is disabled.
            button->setSelected(column == 0);
            button->setEnabled(column != 1);
            Align(button).centerX(column * kColumnPitch).centerY(y);
        }
        y -= 112;
    }
}

void GalleryHome::addMenu() {
    struct Exhibit {
        const char* name;
        const char* color;
        void (*open)(FlatButton*);
    };
    constexpr Exhibit kExhibits[] = {
        {"Dialog", "green", [](FlatButton*) { show<PrivacyDialog>(); }},
        {"Loading", "green", showLoading},
        {"Toast", "orange", [](FlatButton*) { Toast::show(L_STR("Terms of Service")); }},
        {"Bubble", "orange",
         [](FlatButton* button) { create<TextBubble>(L_STR("Privacy Policy"))->showOnTop(button); }},
        {"Table", "blue", [](FlatButton*) { pushScene<GalleryTable>(); }},
        {"Calendar", "blue", [](FlatButton*) { pushScene<GalleryCalendar>(); }},
        {"Picture", "grey", [](FlatButton*) { show<PictureView>("img_icon.png"); }},
        {"Iris", "grey", showIris},
    };
    Align(makeSprite(this, "dialog/img_divider.png")).centerX().centerY(0);
    for (int index = 0; const Exhibit& exhibit : kExhibits) {
        FlatButton* button = addButton(this, exhibit.color, exhibit.name, 332);
        // The function pointer is copied, because the exhibit lives in a local array that is gone
        // when the button is clicked.
        button->setCallBack([button, open = exhibit.open] { open(button); });
        const int row = index / 2;
        // Two columns, filled from left to right: index 5 is in row 2 on the right, at 177 and
        // -110 - 292 = -402.
        Align(button).centerX(index % 2 == 0 ? -177 : 177).centerY(-110 - 146 * row);
        ++index;
    }
}

bool GalleryTable::init() {
    addClosablePage(this, "Table");
    const Size screen = visibleSize();
    // The list takes the screen's height without the bar, plus 6 units that reach under the bar's
    // lower edge.
    return make<CardList>(this, Size{screen.width, screen.height - kBarHeight + 6}) != nullptr;
}

bool GalleryCalendar::init() {
    addClosablePage(this, "Calendar");
    NineSlice* panel = makeScale9Sprite(this, "dialog/img_bg.png", {52, 52, 2, 2});
    panel->setContentSize({690, 700});
    Align(panel).centerX().centerY();
    // Made before the calendar gets its delegate, since onMonthChanged writes to this label.
    _monthName = addRibbon(panel);

    _calendar = make<CalendarView>(panel);
    _calendar->setContentSize({670, 550});
    _calendar->setPosition({10, 40});
    _calendar->setMargin({36, 10, 36, 10});
    // Set before the jump, so that the calendar already has its delegate when it goes to the last
    // page.
    _calendar->setDelegate(this);
    _calendar->jumpToLastPage();
    return true;
}

std::time_t GalleryCalendar::getFirstDay() {
    return addYears(Clock::shared().now(), -1);
}

DayView* GalleryCalendar::makeDayView(int year, int month, int day) {
    return create<DayView>(year, month, day);
}

int GalleryCalendar::getDefaultDay(int, int) {
    // Each month has a day 28, so the cap gives a valid date whatever the month: on the 31st the
    // default is 28, on the 12th it is 12.
    return std::min(today().day, 28);
}

void GalleryCalendar::onMonthChanged() {
    _monthName->setText(getMonthName(localDate(_calendar->getSelectedDate()).month));
}

}  // namespace tests
