#include "Classes/challenge/ChallengeStartDialog.h"

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "engine/render/ClippingNode.h"
#include "framework/images/UrlSprite.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Size kPictureSize{312, 390};

}  // namespace

bool ChallengeStartDialog::init(ChallengePuzzleData* record) {
    _record = record;
    return record && DialogBase::init(0);
}

void ChallengeStartDialog::makeContent() {
    GameStartDialog::makeContent();
    const ChallengePuzzle* challenge = _record->getChallenge();
    if (!_pictureClip || !challenge) return;
    narrowFrame();
    // An address or the name of a local picture, which only `setUrl` tells apart.
    auto* picture = UrlSprite::create(kPictureSize, "");
    picture->setUrl(challenge->thumbnail);
    _pictureClip->addChild(picture);
    Align(picture).centerX().centerY();
}

// The shared frame is made for the other modes' wider pictures, and would leave empty bars beside this one.
void ChallengeStartDialog::narrowFrame() {
    auto* frame = findChildById<Node>(_content, "debris");
    Node* stencil = _pictureClip->stencil();
    if (!frame || !stencil) return;
    const Size window{kPictureSize.width, _pictureClip->contentSize().height};
    const float border = frame->contentSize().width - _pictureClip->contentSize().width;
    frame->setContentSize({window.width + border, frame->contentSize().height});
    _pictureClip->setContentSize(window);
    stencil->setContentSize(window);
    stencil->setPosition(getCenter(_pictureClip));
}

std::string ChallengeStartDialog::getTitle() {
    return _record->getName();
}

std::string ChallengeStartDialog::getContext() {
    const ChallengeCollection* collection = _record->getCollection();
    if (!collection) return {};
    // The description comes with the catalogue, so it is no trusted format.
    return formatText(collection->getDescription(), _record->requiredCount, _record->countdown);
}
