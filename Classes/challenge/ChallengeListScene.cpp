/*
 * Shows a collection's challenges as a scrolling list of cards and starts the one that is tapped.
 * Building the scene fills the challenge list, fits the table between the top bar and the bottom
 * inset, and makes the scene its data source; the table then asks for rows, whose cards are bound
 * afresh because rows are reused. A tap loads the challenge's record and hands it with its picture
 * to the game loader. A saved scene keeps its collection and scroll offset, and the rest is built
 * again.
 */
#include "Classes/challenge/ChallengeListScene.h"

#include <nlohmann/json.hpp>

#include "Classes/challenge/ChallengeWidget.h"
#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/home/ScreenBelow.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TopBar.h"
#include "framework/AppHooks.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/lists/TableViewRow.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/scenes/SceneStack.h"
#include "framework/scenes/TransitionPopOut.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "framework/util/Json.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

// makeRow creates its two cards by hand and numOfCellsInSection adds a literal 2, so a change here
// must reach both.
constexpr int kColumns = 2;
constexpr float kRowHeight = 440;
constexpr float kTopPadding = 40;
constexpr float kRowGap = 20;
/// A little more than an even share, which brings the cards closer together.
constexpr float kExtraMargin = 4;

TableViewRow* makeRow() {
    const std::vector<Widget*> widgets{create<ChallengeWidget>(), create<ChallengeWidget>()};
    auto* row = create<TableViewRow>(widgets);
    enableCascadeOpacityRecursively(row);
    // The leftover width is shared by three gaps. With 720 visible and cards 330 wide, (720 - 660)
    // / 3 + 4 = 24 goes to each side, leaving 12 between the cards instead of an even 20.
    const float margin =
        (visibleSize().width - kColumns * scaledSize(*widgets.front()).x) / (kColumns + 1) + kExtraMargin;
    row->setMargin({.left = margin, .top = 0, .right = margin, .bottom = kRowGap});
    return row;
}

ChallengePuzzle* finishedChallengeOf(const GameScene* game) {
    if (!game) return nullptr;
    const GameData* data = game->getGameData();
    if (!data || !data->challengeData || !data->isAllTreasuresFound()) return nullptr;
    return data->challengeData->getChallenge();
}

}  // namespace

ChallengePuzzle* getChallengeFinishNow() {
    return finishedChallengeOf(GameScene::getCurrent());
}

// ---- Building

bool ChallengeListScene::init(ChallengeCollection* collection, bool jumpToOpen) {
    if (!collection || !StatefulScene::init(nullptr)) return false;
    _collection = collection;
    // jumpToOpenChallenge reads this list further down, so it finds only what the callback has
    // delivered by then.
    collection->loadPuzzles([this](const ChallengePuzzleList& challenges) { _challenges = challenges; });

    const Rect safe = getSafeAreaRect();
    // The space kept free below the list: an inset of 34 and a bottom banner of 90 give 124. The
    // layout and the table's position both use it.
    float bottom = safe.y;
    if (!isBannerOnTop()) bottom += getBannerAdHeight();
    const float top = visibleSize().height - safe.maxY();

    Node* root =
        makeNodeWithXml(this, "layout/scene_challenge_list.xml",
                        {{"banner_height", formatText("%.f", bottom)}, {"name", collection->getName()}});
    if (!root) return false;
    if (auto* back = findChildById<FlatButton>(root, "btn_back")) back->setCallBack([this] { goBack(); });

    _table = create<TableView>(
        Size{visibleSize().width, visibleSize().height - (bottom + top + TopBar::DEFAULT_HEIGHT)});
    root->addChild(_table);
    _table->setPosition({0, bottom});
    _table->setPadding(kTopPadding, 0);
    _table->setScrollBarEnabled(false);
    _table->setDataSource(this);
    if (jumpToOpen) jumpToOpenChallenge();

    registerKeyboardEvents(this);
    Sounds::stopBackgroundMusic();
    return true;
}

void ChallengeListScene::jumpToOpenChallenge() {
    int row = 0;
    for (size_t i = 0; i < _challenges.size(); ++i) {
        if (!_challenges[i]->isLocked() && !_challenges[i]->isFinished()) {
            // Two cards share a row, so index 5 lies in row 5 / 2 = 2. With no open challenge the
            // row stays 0.
            row = static_cast<int>(i) / kColumns;
            break;
        }
    }
    _table->jumpToItem(0, row);
}

bool ChallengeListScene::init(SceneState* state) {
    if (!state) return false;
    // The saved offset decides the position, so the jump is left off. The keys must match those
    // that getState writes; without a saved y the list starts at 0.
    if (!init(state->object<ChallengeCollection>("collection"), false)) return false;
    _table->jumpToPosition({0, opt(state->values(), "y", 0.0f)});
    return true;
}

SceneState* ChallengeListScene::getState() {
    SceneState* state = makeState<ChallengeListScene>();
    state->objects["collection"] = _collection.get();
    state->values()["y"] = _table->innerContainerPosition().y;
    return state;
}

// ---- The list

int ChallengeListScene::numOfCellsInSection(int /*section*/) {
    // Counts one card more than there are challenges and rounds up to whole rows. Three challenges
    // give (3 + 2) / 2 = 2 full rows, four give 3 with the last place hidden, and none still give
    // 1.
    return (static_cast<int>(_challenges.size()) + 2) / kColumns;
}

float ChallengeListScene::heightOfCell(int /*section*/, int /*row*/) {
    return kRowHeight;
}

TableViewCell* ChallengeListScene::cellAtIndex(int /*section*/, int row) {
    auto* cell = _table->dequeueCell<TableViewRow>();
    if (!cell) cell = makeRow();
    const ChallengePuzzle* finishedNow = getChallengeFinishNow();
    int index = row * kColumns;
    for (Widget* widget : cell->widgets())
        bindWidget(static_cast<ChallengeWidget&>(*widget), index++, finishedNow);
    return cell;
}

void ChallengeListScene::bindWidget(ChallengeWidget& widget, int index, const ChallengePuzzle* finishedNow) {
    const int count = static_cast<int>(_challenges.size());
    widget.setVisible(index <= count);
    if (index == count) {
        widget.bindComingSoon();
        // The old callback holds a reference to the challenge this card showed before.
        widget.playCallback = nullptr;
    }
    if (index >= count) return;

    ChallengePuzzle* challenge = _challenges[index].get();
    widget.bindData(challenge);
    widget.playCallback = [this, challenge = RefPtr(challenge)] { loadAndStartGame(challenge.get()); };
    // A finish count of 1 marks the first win, so replays bring no medal show. The show is
    // scheduled, not run here, because a newly made row has no scene above it until cellAtIndex
    // has returned it, and showMedalAnimation gives up without one.
    if (challenge == finishedNow && challenge->getFinishCount() == 1) {
        scheduleOnce("medal", 0, [medal = WeakPtr(&widget)] {
            if (ChallengeWidget* card = medal.get()) card->showMedalAnimation();
        });
    }
}

// ---- Playing

void ChallengeListScene::loadAndStartGame(ChallengePuzzle* challenge) {
    if (!challenge || !_collection->isCached()) return;
    // The callback keeps its own reference to the collection and does not touch the scene. The
    // record gets its collection before the loader takes it, as the start dialog and the game's
    // events read it from there.
    challenge->loadData([collection = _collection](ChallengePuzzleData* record) {
        if (!record) return;
        Puzzle* picture = PuzzleStore::shared().findPuzzleById(record->getPuzzleId());
        if (!picture) return;
        record->setCollection(collection.get());
        show<GameLoader>(picture, record);
    });
}

// ---- Leaving

void ChallengeListScene::goBack() {
    // The first call sets the flag, so a second tap or back key during the transition does not pop
    // another screen.
    if (std::exchange(_leaving, true)) return;
    Director::shared().replaceScene(TransitionPopOut::create(kSlideSeconds, popScreenBelow()));
}

void ChallengeListScene::onKeyReleased(Key key, Event& event) {
    if (!isBackKey(key)) return;
    event.stopPropagation();
    goBack();
}
