// A render object: one drawable piece of the scene, with the one node that it draws with.
#pragma once

#include <memory>
#include <optional>

#include "platform/base/Owner.h"
#include "platform/engine/scene/Node.h"

class BaseSo;
class ModelRo;

/// Made with `makeRo`. It ends with `destroy`, or when the last holder lets go; after that it ignores what it is told.
class BaseRo : public Owner, public std::enable_shared_from_this<BaseRo> {
public:
    /// Draws with a plain node.
    BaseRo();
    BaseRo(const BaseRo&) = delete;
    BaseRo& operator=(const BaseRo&) = delete;
    virtual ~BaseRo();

    /// Removes the node, and ends the callbacks and weak handles. A second call does nothing.
    void destroy();
    bool isDestroyed() const { return !_node; }

    // The node stands at the position plus the offset, lifted by the height.

    void setPosition(engine::Vec2 position);
    void setPosition(engine::Number auto x, engine::Number auto y) { setPosition({x, y}); }
    engine::Vec2 getPosition() const { return _position; }
    void setOffset(engine::Vec2 offset);
    void setOffset(engine::Number auto x, engine::Number auto y) { setOffset({x, y}); }
    engine::Vec2 getOffset() const { return _offset; }
    virtual void setHeight(float height);
    float getHeight() const { return _height; }

    Ptr<engine::Node> getNode() const { return _node; }
    Ptr<engine::Node> getParent() const { return _node ? _node->getParent() : nullptr; }
    /// None detaches. Without an order the piece takes that of its kind.
    virtual void setParent(Ptr<engine::Node> parent, std::optional<int> zOrder = {});
    void setZOrder(int zOrder);

    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _node && _node->isVisible(); }
    /// 0 to 255.
    virtual void setOpacity(int opacity);
    virtual void setScale(float scale);
    /// Mirrors the piece, and all that hangs on it, about its origin.
    virtual void setAnimationFlip(bool flipped);
    /// Mirrors only the piece's own picture.
    virtual void setFlipX(bool) {}
    /// One of the shader effect types of `Shader`.
    void setEffect(engine::Effect effect = engine::Effect::None);

    void setOwner(Ptr<BaseSo> owner) { _owner = owner; }
    Ptr<BaseSo> getOwner() const { return _owner; }

    /// The piece as one that plays actions by direction; empty for the other kinds.
    virtual Ptr<ModelRo> asModel() { return nullptr; }
    bool hasStateAnimation() { return static_cast<bool>(asModel()); }
    /// True for a piece that is neither mirrored nor scaled with its owner.
    virtual bool notFlip() const { return false; }
    /// Reserved animations outlast the sweep at a change of map.
    virtual void setReservedForRemove(bool) {}
    /// The seconds of one pass of what is playing; 0 when nothing has loaded.
    virtual double getAnimationTime() const { return 0; }

    /// For developers: a red disc round the origin.
    void showVolume(float radius);

protected:
    /// Without a node the piece counts as destroyed, which is how a constructor refuses an unknown id.
    explicit BaseRo(Shared<engine::Node> node);

    /// The order among its siblings that a piece of this kind takes when it is attached.
    virtual std::optional<int> fixedZOrder() const { return {}; }
    /// Called once by `destroy`, while the node is still there.
    virtual void onDestroy() {}

    /// Off, the node lives only as long as its parent keeps it; it must call `forgetNode` when it goes.
    void setKeepsNode(bool keeps);
    void forgetNode();

private:
    void place();

    Ptr<engine::Node> _node;
    Shared<engine::Node> _keptNode;
    Ptr<BaseSo> _owner;
    engine::Vec2 _position;
    engine::Vec2 _offset;
    float _height = 0;
    bool _isEnding = false;
};

/// Empty, and logged once, when the piece cannot be made because its model or effect has no row.
template <class Ro, class... Args>
Shared<Ro> makeRo(Args&&... args) {
    auto made = makeShared<Ro>(std::forward<Args>(args)...);
    return made->isDestroyed() ? nullptr : made;
}
