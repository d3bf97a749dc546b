#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

template <std::invocable<Node&> Deed>
class Instant final : public InstantAction {
public:
    explicit Instant(Deed deed) : _deed(std::move(deed)) {}

private:
    void execute() override { _deed(*target()); }

    Deed _deed;
};

template <class Deed>
Action* instant(Deed deed) {
    return makeAuto<Instant<Deed>>(std::move(deed));
}

}  // namespace

Action* call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
