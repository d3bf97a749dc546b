#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/util/Json.h"

namespace qelvar {

/// The scroll view of layouts. Inside another of its kind, it shares each drag with that outer view until
/// one of the two has clearly gone its own way. The outer view always hears the finger lift.
class EmbedScrollView : public engine::ScrollView {
public:
    /// Reads "size", "innerSize", "innerPosition" and "dir" of a layout element; each is optional.
    bool init(const Json& attributes);

    EmbedScrollView* findParentScrollView() const { return ancestor<EmbedScrollView>(); }

    void onEnter() override;
    void onExit() override;

protected:
    void onDragStep(engine::Touch& touch) override;
    void propagateTouch(engine::TouchPhase phase, Widget* sender, engine::Touch& touch) override;

private:
    /// Null while this view is not running.
    EmbedScrollView* _parentScrollView = nullptr;
};

}  // namespace qelvar
