// One element of the tree that is updated, drawn and touched. Y points up; rotation is clockwise, in degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/render/DrawState.h"

namespace engine {

class Action;
class ActionRunner;
class Renderer;
struct Touch;
struct TouchListener;
struct Wheel;

/// Names one run of an action on a node; 0 is none.
using ActionId = std::uint64_t;

/// Made with `makeShared` or `add`, and shared by its parent and whoever else keeps a `Shared`. A node that leaves
/// its parent lives at least to the end of the frame, so it may be removed from inside its own callbacks.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Takes the child from its present parent, if it has one; its actions go on.
    void addChild(Ptr<Node> child);
    void addChild(Ptr<Node> child, int zOrder);
    /// Makes a child. A constructor may call it.
    template <class T, class... Args>
    Ptr<T> add(Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// With `cleanup`, the actions of the node and of all below it are stopped; without, they wait.
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Removes the node for good: the weak handles and callbacks of it and of all below it end now. A node below it
    /// that something else shares is only detached.
    void destroy();

    Ptr<Node> getParent() const { return _parent; }
    /// In drawing order. Copy the list before a loop that adds, removes or reorders.
    const std::vector<Shared<Node>>& getChildren() const;
    Ptr<Node> getChildByName(std::string_view name) const;
    bool isDescendantOf(const Node& ancestor) const;
    /// Whether it is part of the director's scene. Only then do its actions and updates run.
    bool isRunning() const { return _isRunning; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Among siblings; equal ones keep the order in which they were added. Below 0 is behind the parent.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return _localZOrder; }
    /// Moves behind no sibling of the same order.
    void bringToFront();
    /// Other than 0, draws the node and all below it before or after the rest of the whole tree.
    void setGlobalZOrder(int zOrder) { _globalZOrder = zOrder; }
    int getGlobalZOrder() const { return _globalZOrder; }

    // Geometry. The node's own space has its origin at the bottom left of its content size.

    /// Where the anchor lies in the parent's space.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    /// In fractions of the content size; (0, 0) unless a subclass says otherwise.
    void setAnchorPoint(Vec2 anchor);
    void setAnchorPoint(float x, float y) { setAnchorPoint({x, y}); }
    Vec2 getAnchorPoint() const { return _anchor; }
    void setContentSize(Size size);
    Size getContentSize() const { return _size; }
    /// A negative scale mirrors about the anchor.
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, _scale.y); }
    void setScaleY(float scale) { setScale(_scale.x, scale); }
    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    /// Off, the node undoes its parent's own scale: it follows the parent but keeps its size and handedness.
    void setInheritsScale(bool inherits);

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }
    Rect getLocalBounds() const { return {Vec2(), _size}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(getLocalBounds()); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(getLocalBounds()); }

    // Looks.

    void setVisible(bool visible);
    bool isVisible() const { return _isVisible; }
    /// Visible, as are all above it.
    bool isVisibleInTree() const;
    /// 0 to 255.
    void setOpacity(int opacity);
    int getOpacity() const { return _opacity; }
    /// Multiplies the node's colours.
    void setColor(const Color& color) { _color = color; }
    const Color& getColor() const { return _color; }
    /// Tint and opacity pass on to the children unless switched off here, or refused by the child.
    void setCascadeColorEnabled(bool enabled) { _cascadesColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { _cascadesOpacity = enabled; }
    void setInheritsColor(bool inherits) { _inheritsColor = inherits; }
    void setInheritsOpacity(bool inherits) { _inheritsOpacity = inherits; }
    /// With `cascade`, also for all below it that have no effect of their own.
    void setEffect(Effect effect, bool cascade = false);
    Effect getEffect() const { return _effect; }
    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }
    /// Starts without uniforms. The default program's name, or "", gives the plain look back.
    void setShader(const std::string& name);
    /// Empty for the plain look.
    Ptr<ShaderState> getShader() const { return _shader; }
    /// Cuts the drawing and the touches of the node and all below it to its content size.
    void setClippingEnabled(bool enabled) { _isClipping = enabled; }
    bool isClippingEnabled() const { return _isClipping; }

    // Actions and updates.

    ActionId runAction(Action action, int tag = 0);
    void stopAction(ActionId id);
    void stopActionByTag(int tag);
    void stopAllActions();
    /// Its own and those of all nodes below it.
    void stopActionsInTree();
    bool isActionRunning(ActionId id) const;
    bool hasActionWithTag(int tag) const;
    int getNumberOfRunningActions() const;
    void pauseActions() { _areActionsPaused = true; }
    void resumeActions() { _areActionsPaused = false; }
    /// Has `update` called every frame while the node is running, visible or not.
    void setUpdateEnabled(bool enabled);
    bool isUpdateEnabled() const { return _isUpdateEnabled; }

    // Touches. A new touch is offered, front to back, to the touch-enabled nodes that it hits, until one takes and
    // swallows it. Those that took it hear the rest of it wherever it goes.

    void setTouchEnabled(bool enabled) { _isTouchEnabled = enabled; }
    bool isTouchEnabled() const { return _isTouchEnabled; }
    /// On at first.
    void setSwallowTouches(bool swallows) { _swallowsTouches = swallows; }
    bool isSwallowTouches() const { return _swallowsTouches; }
    /// Also enables touches.
    void setTouchListener(TouchListener listener);
    /// Whether a window-space point lies on the node: within its content size, unless overridden.
    virtual bool hitTest(Vec2 worldPoint) const;
    /// Answers whether the node takes the touch. These four call the touch listener unless overridden.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Offered to the frontmost node hit that swallows touches, those before it, and then its ancestors, until one
    /// answers true.
    virtual bool onWheel(const Wheel&) { return false; }

    /// Draws the node and all below it. For the renderer, and for nodes that draw one outside their children.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    /// The seconds since the last frame, under the time scale.
    virtual void update(double) {}
    /// Draws the node's own picture. It must not change the tree.
    virtual void draw(Renderer&, const DrawState&) {}
    /// The children below order 0, `draw`, then the other children.
    virtual void drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren);

    virtual void onEnter() {}
    virtual void onExit() {}
    /// Called by `destroy` on each node that it ends, before the node's callbacks end.
    virtual void onDestroy() {}
    virtual void onChildAdded(Node&) {}
    virtual void onChildRemoved(Node&) {}
    virtual void onPositionChanged() {}
    virtual void onSizeChanged() {}
    virtual void onVisibleChanged() {}

private:
    friend class Director;
    friend class Scheduler;

    static constexpr int NOT_TICKING = -1;

    void detach();
    void keepForFrame();
    void setRunning(bool running);
    void retireTree();
    void refreshTicking();
    void tick(double seconds);
    bool needsTicks() const;

    // What a visit of the tree reads comes first, so that it shares few cache lines: a crowd visits tens of
    // thousands of nodes a frame.
    mutable std::vector<Shared<Node>> _children;
    mutable Affine _transform;
    Color _color;
    int _localZOrder = 0;
    int _globalZOrder = 0;
    int _opacity = OPAQUE;
    Effect _effect = Effect::None;
    BlendMode _blend = BlendMode::Normal;
    bool _isVisible = true;
    bool _isClipping = false;
    mutable bool _isTransformStale = false;
    mutable bool _areChildrenUnsorted = false;
    bool _cascadesColor = true;
    bool _cascadesOpacity = true;
    bool _cascadesEffect = false;
    bool _inheritsColor = true;
    bool _inheritsOpacity = true;
    bool _inheritsScale = true;
    std::unique_ptr<ShaderState> _shader;

    // Then what a tick reads.
    std::unique_ptr<ActionRunner> _actions;
    int _tickSlot = NOT_TICKING;
    bool _isRunning = false;
    bool _isUpdateEnabled = false;
    bool _areActionsPaused = false;
    bool _isDestroyed = false;
    bool _isTouchEnabled = false;
    bool _swallowsTouches = true;

    Node* _parent = nullptr;
    std::uint64_t _arrival = 0;
    std::uint64_t _lastChildArrival = 0;
    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _size;
    float _rotation = 0;
    std::shared_ptr<const TouchListener> _touchListener;
    std::weak_ptr<void> _frameHold;
    std::string _name;
};

}  // namespace engine
