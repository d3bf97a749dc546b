/*
 * Keeps the tree of nodes and draws it. Changes to place, order and children mostly set marks;
 * visit then goes down from the root, redoes transforms where something moved, and has drawTree
 * sort the children and draw them around the node itself. Entering, leaving and drawing may run
 * code that edits the tree, so those walks go over copies or by _nextToDraw, which removeChild
 * corrects. Timers and actions are held by Scheduler and ActionRunner under the node's pointer,
 * and the destructor withdraws them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// No key that game code would choose.
constexpr std::string_view kUpdateKey = "<update>";
/// From so many children on, a node keeps their boxes to pass over those out of view.
constexpr size_t kManyChildren = 64;

int gLiveCount = 0;
// Counts up at each construction, adoption and change of z order, so no two nodes share an arrival
// and sorting siblings never meets a tie.
uint64_t gArrivals = 0;

}  // namespace

Node::Node() : _arrival(++gArrivals) {
    ++gLiveCount;
}

Node::~Node() {
    --gLiveCount;
    // A child with another owner outlives this node, and its plain parent pointer would dangle.
    for (Node* child : _children) child->_parent = nullptr;
    // The null checks let a node be destroyed when a service is no longer there.
    if (auto* scheduler = Scheduler::ifRunning()) scheduler->unscheduleAll(this);
    if (auto* runner = ActionRunner::ifRunning()) runner->stopAll(this);
    if (auto* input = Input::ifRunning()) input->removeListenersOf(this);
}

int Node::liveCount() {
    return gLiveCount;
}

// ---- Tree

void Node::addChild(Node* child) {
    if (child) adoptChild(child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::adoptChild(Node* child) {
    assert(!child->_parent && "the node has a parent already");
    _children.emplace_back(child);
    _childrenUnsorted = true;
    _childBoxesValid = false;
    // Having other children may change whether this node draws only inside its box, so the
    // grandparent must measure it again.
    if (_parent) _parent->childChanged(_indexInParent);
    child->_parent = this;
    // A new arrival puts the child in front of siblings with the same z order, however long ago it
    // was made.
    child->_arrival = ++gArrivals;
    child->_moved = true;
    child->refreshDisplayedOpacity();
    // Comes last, so that the child's onEnter finds its parent, its place and its opacity already
    // set.
    if (_running) child->onEnter();
}

void Node::removeFromParent(bool cleanUp) {
    if (_parent) _parent->removeChild(this, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // Leaving may run code that edits the list. The copy keeps the loop valid and the children
    // alive, and the check passes over those already gone.
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) removeChild(child, cleanUp);
    }
}

void Node::removeChild(Node* child, bool cleanUp) {
    // Erasing the child below may drop the last reference, yet it is used after that.
    child->keepForFrame();
    if (child->_running) child->onExit();
    // Its exit may have removed it already, and even added it anew.
    if (child->_parent != this || child->_running) return;
    if (cleanUp) child->cleanUp();
    child->_parent = nullptr;
    const auto place = std::ranges::find(_children, child, &RefPtr<Node>::get);
    // Keeps a drawing loop in step: with _nextToDraw at 3, removing the child at 1 moves the rest
    // down, and 2 is now the same next child.
    if (std::cmp_less(place - _children.begin(), _nextToDraw)) --_nextToDraw;
    _children.erase(place);
    _childBoxesValid = false;
    if (_parent) _parent->childChanged(_indexInParent);
    // Without a parent it no longer inherits any fading.
    child->refreshDisplayedOpacity();
    onChildRemoved(child);
}

void Node::sortChildren() {
    if (!std::exchange(_childrenUnsorted, false)) return;
    // The boxes are matched to children by index, which sorting changes.
    _childBoxesValid = false;
    std::ranges::sort(_children, {}, [](const RefPtr<Node>& child) { return child->siblingRank(); });
}

Node* Node::childByName(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &Node::_name);
    return child == _children.end() ? nullptr : child->get();
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(_children, tag, &Node::_tag);
    return child == _children.end() ? nullptr : child->get();
}

void Node::setZOrder(int zOrder) {
    // Setting the same value again keeps the node's place among its equals; a real change brings
    // it to the front of its new equals.
    if (std::exchange(_zOrder, zOrder) == zOrder) return;
    _arrival = ++gArrivals;
    if (_parent) _parent->_childrenUnsorted = true;
}

int Node::depth() const {
    return _parent ? _parent->depth() + 1 : 0;
}

bool Node::isDrawnAfter(const Node& other) const {
    // Climb to the common ancestor, keeping the child through which each side reached it.
    const Node *mine = this, *theirs = &other, *myBranch = nullptr, *theirBranch = nullptr;
    // For depths 4 and 2 the lead is 2: this side climbs twice, then both climb together. In
    // separate trees both reach null at once, and the two roots are compared.
    int lead = depth() - other.depth();
    while (mine != theirs) {
        if (lead >= 0) myBranch = std::exchange(mine, mine->_parent);
        if (lead <= 0) theirBranch = std::exchange(theirs, theirs->_parent);
        lead -= (lead > 0) - (lead < 0);
    }
    // With both branches set, the nodes hang under siblings. With one, that side lies below the
    // other node, and the branch's sign tells whether it is drawn behind or in front. With
    // neither, they are the same node.
    if (myBranch && theirBranch) return myBranch->siblingRank() > theirBranch->siblingRank();
    if (myBranch) return myBranch->_zOrder >= 0;
    return theirBranch && theirBranch->_zOrder < 0;
}

// ---- Place

void Node::setPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) placeChanged();
}

void Node::setScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) placeChanged();
}

void Node::setRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) placeChanged();
}

void Node::setAnchor(Vec2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor) placeChanged();
}

void Node::setIgnoresAnchor(bool ignores) {
    if (std::exchange(_ignoresAnchor, ignores) != ignores) placeChanged();
}

void Node::setContentSize(Size size) {
    if (std::exchange(_contentSize, size) != size) placeChanged();
}

void Node::placeChanged() {
    _moved = true;
    if (_parent) _parent->childChanged(_indexInParent);
}

void Node::childChanged(uint32_t index) {
    // The index holds only while the boxes are valid; otherwise measureChildren marks every box
    // stale anyway.
    if (_childBoxesValid) _childBoxes[index].stale = true;
}

Transform Node::toParentTransform() const {
    const Vec2 pivot = _anchor * contentSize().toVec2();
    Transform transform = makeTransform(_ignoresAnchor ? _position + pivot : _position, _rotation, _scale);
    // Moves the origin so that the pivot lands on the position. With size 100 by 40, anchor (0.5,
    // 0.5), position (200, 100) and no rotation, the pivot is (50, 20) and the corner falls at
    // (150, 80); at scale 2 it falls at (100, 60).
    transform[2] = glm::vec3(transformPoint(transform, -pivot), 1);
    return transform;
}

Transform Node::toWorldTransform() const {
    return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 localPoint) const {
    return transformPoint(toWorldTransform(), localPoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return transformPoint(inverted(toWorldTransform()), worldPoint);
}

Rect Node::boundingBox() const {
    return transformRect(toParentTransform(), Rect::from({}, contentSize()));
}

Rect Node::worldBox() const {
    return transformRect(toWorldTransform(), Rect::from({}, contentSize()));
}

// ---- Look

void Node::setVisible(bool visible) {
    // A hidden node is not visited, so it has missed whatever its ancestors did meanwhile.
    _moved |= std::exchange(_visible, visible) != visible;
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    refreshDisplayedOpacity();
}

void Node::setCascadesOpacity(bool cascades) {
    _cascadesOpacity = cascades;
    // The children read the flag from their parent, so it is set before they are refreshed.
    for (Node* child : _children) child->refreshDisplayedOpacity();
}

void Node::refreshDisplayedOpacity() {
    const uint8_t inherited = _parent && _parent->_cascadesOpacity ? _parent->_displayedOpacity : 255;
    const uint8_t displayed = multiplyChannels(_opacity, inherited);
    // An unchanged result ends the descent, since the children would inherit the same value as
    // before.
    if (std::exchange(_displayedOpacity, displayed) == displayed) return;
    onDisplayedOpacityChanged();
    if (!_cascadesOpacity) return;
    for (Node* child : _children) child->refreshDisplayedOpacity();
}

// ---- Life

void Node::pause() {
    _paused = true;
    applyActivity();
}

void Node::resume() {
    _paused = false;
    applyActivity();
}

// Runs after each change of the running or paused state, and also after scheduling, so that a
// timer made on an inactive node waits like the others.
void Node::applyActivity() {
    Scheduler::shared().setPaused(this, !isActive());
}

void Node::onEnter() {
    _running = true;
    // Also lifts an earlier pause, which therefore does not outlast a new entry.
    resume();
    // Over a copy, and checked again, because entering nodes add and remove others.
    for (Node* child : std::vector(_children)) {
        if (_running && child->_parent == this && !child->_running) child->onEnter();
    }
}

void Node::onExit() {
    _running = false;
    applyActivity();
    // Called through a copy, because the callback may set another one and so destroy the function
    // while it runs.
    if (const auto callback = _exitCallback) callback();
    for (Node* child : std::vector(_children)) {
        // The callback or a child's exit may have entered this node again, and then the remaining
        // children must keep running.
        if (!_running && child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanUp() {
    stopAllActions();
    Scheduler::shared().unscheduleAll(this);
    for (Node* child : _children) child->cleanUp();
}

// ---- Timers and actions

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    Scheduler::shared().scheduleOnce(this, key, delay, std::move(callback));
    applyActivity();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback,
                    std::optional<float> firstDelay) {
    Scheduler::shared().schedule(this, key, interval, std::move(callback), firstDelay);
    applyActivity();
}

void Node::unschedule(std::string_view key) {
    Scheduler::shared().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::shared().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The single key allows one such timer per node. The lambda holds a plain pointer, which is
    // sound because the destructor unschedules everything.
    if (!isScheduled(kUpdateKey)) schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::runAction(Action* action) {
    if (action) ActionRunner::shared().run(this, action);
}

void Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    runAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionRunner::shared().stop(this, actionByTag(tag));
}

void Node::stopAllActions() {
    ActionRunner::shared().stopAll(this);
}

Action* Node::actionByTag(int tag) const {
    return ActionRunner::shared().findByTag(this, tag);
}

int Node::actionCount() const {
    return ActionRunner::shared().countFor(this);
}

// ---- Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld, bool parentMoved) {
    if (!_visible) return;
    // Comes before _moved is read, so that a change of place made here counts in this same
    // drawing.
    prepareToDraw();
    const bool moved = parentMoved || _moved;
    if (moved) _drawnToWorld = parentToWorld * toParentTransform();
    // Cleared before the drawing below, so that a change made during it is kept for the next
    // visit.
    _moved = false;
    drawTree(renderer, _drawnToWorld, moved);
}

void Node::visitElsewhere(Renderer& renderer, const Transform& parentToWorld) {
    visit(renderer, parentToWorld, true);
    // The stored transform now belongs to the other place, so the next usual visit must make it
    // again, and those of the children with it.
    _moved = true;
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld, bool moved) {
    sortChildren();
    // By index, because drawing may add and remove children.
    _nextToDraw = 0;
    if (_children.size() >= kManyChildren) return drawChildrenInView(renderer, toWorld, moved);
    // Sorting has put negative z orders first. The index advances before the visit, so a child at
    // 3 that removes itself takes it from 4 back to 3, where the following child now is.
    while (_nextToDraw < _children.size() && _children[_nextToDraw]->_zOrder < 0)
        _children[_nextToDraw++]->visit(renderer, toWorld, moved);
    draw(renderer, toWorld, moved);
    while (_nextToDraw < _children.size()) _children[_nextToDraw++]->visit(renderer, toWorld, moved);
}

namespace {

/// Whether they lie clearly apart. Never when either holds a NaN.
bool areApart(const Rect& a, const Rect& b) {
    // Boxes that merely touch, one ending at 10 where the other begins, are not apart. A
    // comparison with NaN is false, so such a box gets drawn.
    return a.maxX() < b.x || b.maxX() < a.x || a.maxY() < b.y || b.maxY() < a.y;
}

}  // namespace

/// As `drawTree` does, but a child that draws only inside its box is not visited while that is out of view.
void Node::drawChildrenInView(Renderer& renderer, const Transform& toWorld, bool moved) {
    if (!_childBoxesValid) measureChildren();
    // One inversion brings the view into this node's space, where the children's boxes already
    // are, instead of taking each box to world space.
    const Rect view = transformRect(inverted(toWorld), renderer.visibleArea());
    bool drawnSelf = false;
    while (_nextToDraw < _children.size()) {
        Node* child = _children[_nextToDraw].get();
        // Drawing may change the children, which leaves the boxes to be measured at the next frame.
        ChildBox* entry = _childBoxesValid ? &_childBoxes[_nextToDraw] : nullptr;
        if (entry && entry->stale) {
            entry->box = child->boundingBox();
            entry->confined = child->drawsOnlyInsideItsBox();
            entry->inFront = child->_zOrder >= 0;
            // Cleared last, because an overridden contentSize may set the size while measuring and
            // so mark the box again.
            entry->stale = false;
        }
        // The node draws itself just before the first child with a z order of 0 or more. The index
        // has not advanced, so the next round looks the child up afresh, in case draw changed the
        // list.
        if (!drawnSelf && (entry ? entry->inFront : child->_zOrder >= 0)) {
            drawnSelf = true;
            draw(renderer, toWorld, moved);
            continue;
        }
        ++_nextToDraw;
        if (!entry) {
            // Whether it was passed over while this node moved is no longer known, so its place is redone.
            child->visit(renderer, toWorld, true);
        } else if (entry->confined && areApart(entry->box, view)) {
            // The child misses this node's movement while it is not visited, so its transform must
            // be redone when it comes back into view.
            entry->passedOver = true;
        } else {
            child->visit(renderer, toWorld, moved || std::exchange(entry->passedOver, false));
        }
    }
    // Reached when every child lies behind the node.
    if (!drawnSelf) draw(renderer, toWorld, moved);
}

void Node::measureChildren() {
    // Fresh entries start as stale and passed over, so each child is measured and its first visit
    // redoes its transform.
    _childBoxes.assign(_children.size(), {});
    for (size_t index = 0; index < _children.size(); ++index)
        _children[index]->_indexInParent = static_cast<uint32_t>(index);
    _childBoxesValid = true;
}

}  // namespace engine
