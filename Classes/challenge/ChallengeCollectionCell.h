#pragma once

#include "Classes/ui/TabListCell.h"

namespace engine {
class Label;
}

namespace qelvar {
class SpineAnimation;
}

class ChallengeCollection;

/// A card of the challenge tab: a collection's cover with its name on a white band, and a red dot while it
/// has a challenge to play; or the card that promises more collections. It keeps the parts that it has once
/// needed.
class ChallengeCollectionCell : public TabListCell {
public:
    /// Does nothing for null, or for the collection that it shows already with its cover.
    void bind(ChallengeCollection* collection);
    void bindComingSoon();

    void showRedDot();
    void hideRedDot();

private:
    void showName(const std::string& name);
    void makeNameBand();
    void loadCover();

    /// Null on the card that promises more.
    engine::RefPtr<ChallengeCollection> _collection;
    bool _coverShown = false;

    // Children, made when they are first needed.
    engine::Label* _nameLabel = nullptr;
    engine::Label* _comingSoonLabel = nullptr;
    engine::Node* _nameBand = nullptr;
    qelvar::SpineAnimation* _redDot = nullptr;
};
