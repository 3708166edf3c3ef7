/*
 * Keeps the tree of nodes and passes state down it. A parent owns its children through shared
 * pointers, and they point back through `_parent`; `addChild` makes that link, `detach` breaks it,
 * and both pass on the running state. That state, together with updates and actions, decides
 * whether the scheduler ticks a node. Local transforms and the order of children are worked out
 * only when read. In drawing, `visit` combines the parent's state with the node's own, and
 * `drawTree` puts the node between its children.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/engine/action/ActionRunner.h"
#include "platform/engine/input/InputEvents.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child with another owner outlives this node and must not keep a pointer to it.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::addChild(Ptr<Node> child) {
    addChild(child, child->_localZOrder);
}

void Node::addChild(Ptr<Node> child, int zOrder) {
    ensure(child.get() != this && !isDescendantOf(*child), "a node cannot be added below itself");
    // The old parent's list may be the last owner, so the child is held before `detach` takes it
    // out.
    const Shared<Node> held = child->shared_from_this();
    child->detach();

    child->_parent = this;
    child->_localZOrder = zOrder;
    child->_arrival = ++_lastChildArrival;
    child->_isTransformStale = true;
    // Arrival numbers only grow, so a child of equal or higher order than the last one already
    // stands in its place. Adding order 0 behind order 5 calls for a sort.
    _areChildrenUnsorted |= !_children.empty() && _children.back()->_localZOrder > zOrder;
    _children.push_back(held);
    onChildAdded(*child);
    // `onChildAdded` may have moved the child on, and then its running state is for the new parent
    // to set.
    if (child->_parent == this) child->setRunning(_isRunning);
}

// The erase may drop the last owner while this method still runs, so `addChild`,
// `removeFromParent` and `destroy` take a reference first.
void Node::detach() {
    Node* const parent = std::exchange(_parent, nullptr);
    if (!parent) return;
    auto& siblings = parent->_children;
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
    // The base of a reverse iterator lies one past its element, hence the step before it is taken.
    siblings.erase(std::next(found).base());
    _isTransformStale = true;
    setRunning(false);
    parent->onChildRemoved(*this);
}

void Node::removeFromParent(bool cleanup) {
    if (!_parent) return;
    const auto held = shared_from_this();
    keepForFrame();
    if (cleanup) stopActionsInTree();
    detach();
}

// The director gets a holder around the shared pointer, and the node keeps only a weak pointer to
// that holder. While it has not expired the node is already being kept, so a second call adds
// nothing.
void Node::keepForFrame() {
    const auto director = Director::find();
    if (!director || !_frameHold.expired()) return;
    const auto hold = std::make_shared<std::shared_ptr<Node>>(shared_from_this());
    _frameHold = hold;
    director->releaseLater(hold);
}

void Node::removeAllChildren(bool cleanup) {
    // Hooks may change the list, so a copy is walked and children that have left are skipped.
    // Going from the back suits the search in `detach`, which starts there too.
    const auto children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->_parent == this) (*child)->removeFromParent(cleanup);
    }
}

void Node::destroy() {
    const auto held = weak_from_this().lock();
    if (held) keepForFrame();
    // Retired before it is detached, so that `onDestroy` still finds the node in its place in the
    // tree.
    retireTree();
    detach();
}

void Node::retireTree() {
    // Marked before the hook runs, so a `destroy` called from `onDestroy` does not start this
    // again.
    if (std::exchange(_isDestroyed, true)) return;
    guarded([&] { onDestroy(); });
    for (const auto& child : std::vector(_children)) {
        if (child->_parent != this) continue;
        // The list of children and its copy here are two owners, and being kept for the frame is a third.
        const long ownOwners = child->_frameHold.expired() ? 2 : 3;
        // A further owner means that someone still uses the child: a count of 3 without a frame
        // hold, or 4 with one. Such a child is taken out with its actions intact instead of being
        // retired along with its parent.
        if (child.shared().use_count() > ownOwners) {
            child->removeFromParent(false);
        } else {
            child->retireTree();
        }
    }
    stopAllActions();
    setUpdateEnabled(false);
    retire();
}

const std::vector<Shared<Node>>& Node::getChildren() const {
    if (_areChildrenUnsorted) {
        _areChildrenUnsorted = false;
        std::sort(_children.begin(), _children.end(), [](const Shared<Node>& left, const Shared<Node>& right) {
            const Node& a = *left.get();
            const Node& b = *right.get();
            // `std::sort` does not keep equal items in order, so the arrival decides between
            // children of the same order.
            return a._localZOrder != b._localZOrder ? a._localZOrder < b._localZOrder : a._arrival < b._arrival;
        });
    }
    return _children;
}

Ptr<Node> Node::getChildByName(std::string_view name) const {
    // Looks at direct children only. Of several with the name, the first in the list as it stands
    // wins, whether or not a sort is due.
    for (const auto& child : _children) {
        if (child->_name == name) return child;
    }
    return {};
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(_localZOrder, zOrder) != zOrder && _parent) _parent->_areChildrenUnsorted = true;
}

void Node::bringToFront() {
    if (!_parent) return;
    // The highest arrival puts the node last among siblings of its own order; those of a higher
    // order still come after it.
    _arrival = ++_parent->_lastChildArrival;
    _parent->_areChildrenUnsorted = true;
}

void Node::setRunning(bool running) {
    // The flag changes before any hook runs, so a repeated call ends here, and a parent's hook
    // runs before those of its children.
    if (std::exchange(_isRunning, running) == running) return;
    refreshTicking();
    // A hook may move this node or its children, so each child follows the state as it is by then.
    guarded([&] { running ? onEnter() : onExit(); });
    if (_children.empty()) return;
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->setRunning(_isRunning);
    }
}

void Node::setPosition(Vec2 position) {
    if (_position == position) return;
    _position = position;
    _isTransformStale = true;
    onPositionChanged();
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    _isTransformStale = true;
}

void Node::setContentSize(Size size) {
    if (_size == size) return;
    _size = size;
    _isTransformStale = true;
    onSizeChanged();
}

void Node::setScale(float scaleX, float scaleY) {
    _scale = {scaleX, scaleY};
    _isTransformStale = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _isTransformStale = true;
}

void Node::setInheritsScale(bool inherits) {
    _inheritsScale = inherits;
    _isTransformStale = true;
}

const Affine& Node::getNodeToParentTransform() const {
    // Undoing the parent's scale depends on the parent, which does not report its changes.
    if (!_isTransformStale && _inheritsScale) return _transform;
    _isTransformStale = false;
    // The scale applies first, then the rotation, and last the inverse of the parent's scale,
    // which cancels that scale once the parent's transform is applied.
    _transform = Affine::scaling(_scale.x, _scale.y);
    if (_rotation != 0) _transform = Affine::rotation(_rotation) * _transform;
    if (!_inheritsScale && _parent) {
        _transform = Affine::scaling(_parent->_scale.x, _parent->_scale.y).inverse() * _transform;
    }
    // Moves the anchor onto `_position`. With size 100 by 50, anchor (0.5, 0.5), scale 2, no
    // rotation and position (200, 100), the anchor lands on (100, 50), so the offset is (100, 50).
    const Vec2 origin = _position - _transform.apply(Vec2(_anchor.x * _size.width, _anchor.y * _size.height));
    _transform.tx = origin.x;
    _transform.ty = origin.y;
    return _transform;
}

Affine Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::setVisible(bool visible) {
    if (std::exchange(_isVisible, visible) != visible) onVisibleChanged();
}

bool Node::isVisibleInTree() const {
    return _isVisible && (!_parent || _parent->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    _opacity = std::clamp(opacity, 0, OPAQUE);
}

void Node::setEffect(Effect effect, bool cascade) {
    _effect = effect;
    _cascadesEffect = cascade;
}

void Node::setShader(const std::string& name) {
    const bool isPlain = name.empty() || name == ShaderState::DEFAULT_NAME;
    _shader = isPlain ? nullptr : std::make_unique<ShaderState>(ShaderState{name});
}

ActionId Node::runAction(Action action, int tag) {
    if (!_actions) _actions = std::make_unique<ActionRunner>();
    const ActionId id = _actions->start(std::move(action), tag);
    refreshTicking();
    return id;
}

void Node::stopAction(ActionId id) {
    if (_actions) _actions->stopIf([id](const auto& running) { return running.id == id; });
}

void Node::stopActionByTag(int tag) {
    if (_actions) _actions->stopIf([tag](const auto& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    if (_actions) _actions->stopIf([](const auto&) { return true; });
}

void Node::stopActionsInTree() {
    stopAllActions();
    for (const auto& child : _children) child->stopActionsInTree();
}

bool Node::isActionRunning(ActionId id) const {
    return _actions && _actions->countIf([id](const auto& running) { return running.id == id; }) > 0;
}

bool Node::hasActionWithTag(int tag) const {
    return _actions && _actions->countIf([tag](const auto& running) { return running.tag == tag; }) > 0;
}

int Node::getNumberOfRunningActions() const {
    return _actions ? _actions->countIf([](const auto&) { return true; }) : 0;
}

void Node::setUpdateEnabled(bool enabled) {
    _isUpdateEnabled = enabled;
    refreshTicking();
}

bool Node::needsTicks() const {
    // Actions started while the node is not running wait in the runner until it does.
    return _isRunning && (_isUpdateEnabled || (_actions && !_actions->isEmpty()));
}

void Node::refreshTicking() {
    const bool isTicking = _tickSlot != NOT_TICKING;
    // The director is asked for only when ticking has to start or stop.
    if (needsTicks() == isTicking) return;
    Scheduler& scheduler = Director::get().scheduler();
    isTicking ? scheduler.stopTicking(*this) : scheduler.startTicking(*this);
}

void Node::tick(double seconds) {
    if (_actions && !_areActionsPaused) _actions->advance(*this, seconds);
    // An action may just have taken the node out of the tree or switched its updates off, so both
    // are checked after the actions advance.
    if (_isUpdateEnabled && _isRunning) guarded([&] { update(seconds); });
    // The methods that stop actions leave the scheduler alone; a node with nothing left to do
    // stops ticking here.
    refreshTicking();
}

void Node::setTouchListener(TouchListener listener) {
    _touchListener = std::make_shared<const TouchListener>(std::move(listener));
    _isTouchEnabled = true;
}

bool Node::hitTest(Vec2 worldPoint) const {
    const Affine toWorld = getNodeToWorldTransform();
    // The point is brought into the node's own space, so a turned node is hit by its true shape. A
    // scale of 0 has no inverse and leaves nothing to hit.
    return !_size.isEmpty() && toWorld.isInvertible() && getLocalBounds().contains(toWorld.inverse().apply(worldPoint));
}

// Each holds a copy of the pointer, since a listener may replace itself.

bool Node::onTouchBegan(const Touch& touch) {
    const auto listener = _touchListener;
    // Without a listener, or without its `began`, the touch counts as accepted.
    return !listener || !listener->began || listener->began(touch);
}

void Node::onTouchMoved(const Touch& touch) {
    if (const auto listener = _touchListener) listener->moved(touch);
}

void Node::onTouchEnded(const Touch& touch) {
    if (const auto listener = _touchListener) listener->ended(touch);
}

void Node::onTouchCancelled(const Touch& touch) {
    if (const auto listener = _touchListener) listener->cancelled(touch);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // A node that is put aside is skipped here with its whole subtree.
    if (!_isVisible || (_globalZOrder != 0 && renderer.defer(*this, parent))) return;

    Color color = _inheritsColor ? parent.color * _color : _color;
    // Alpha is worked out apart from the tint, so that either can be inherited without the other.
    // A parent alpha of 0.5, a colour alpha of 1 and an opacity that comes to 0.5 give 0.25.
    color.a = (_inheritsOpacity ? parent.color.a : 1) * _color.a * Color::unit(_opacity);
    const DrawState own{parent.transform * getNodeToParentTransform(), color,
                        _effect == Effect::None ? parent.effect : _effect, _blend, _shader.get()};
    // White and an alpha of 1 change nothing when multiplied, so they stand in for what does not
    // cascade. Blend and shader are left out and thus stay with this node.
    const DrawState forChildren{own.transform,
                                (_cascadesColor ? color : Color::white()).withAlpha(_cascadesOpacity ? color.a : 1),
                                _cascadesEffect ? own.effect : parent.effect};

    if (_isClipping) {
        // This return must come before `pushClip`, as the `popClip` that matches it is at the end.
        if (!renderer.isInView(own, getLocalBounds())) return;
        renderer.pushClip(own.transform.apply(getLocalBounds()));
    }
    guarded([&] { drawTree(renderer, own, forChildren); });
    if (_isClipping) renderer.popClip();
}

void Node::drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    // This is the live list, not a copy, so drawing must not add or remove children of this node.
    const auto& children = getChildren();
    std::size_t next = 0;
    // Negative orders are drawn behind the node, 0 and above in front. With orders -1, 0 and 2,
    // the node comes second.
    for (; next < children.size() && children[next]->_localZOrder < 0; ++next) {
        children[next]->visit(renderer, forChildren);
    }
    draw(renderer, own);
    for (; next < children.size(); ++next) children[next]->visit(renderer, forChildren);
}

}  // namespace engine
