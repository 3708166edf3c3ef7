// One engine node with a name, a parent link and listeners of its own: the base of layers and scenes.
#pragma once

#include <string>

#include "core/base/EventDispatcher.h"
#include "core/base/TouchEvent.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/scene/Node.h"

class DisplayObject : public EventDispatcher {
public:
    using Vec2 = engine::Vec2;

    explicit DisplayObject(Shared<engine::Node> node = makeShared<engine::Node>()) : _ccnode(std::move(node)) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    /// Empty after `clear`; every operation on the node then throws.
    Ptr<engine::Node> getNode() const { return _ccnode; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// The tree keeps the child's node, not the child.
    void addChild(DisplayObject& child);
    void addChild(DisplayObject& child, int zOrder);
    void removeChild(DisplayObject& child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Ptr<DisplayObject> getParent() const { return _parent; }
    /// Forgets the parent and the node, and leaves the node where it is.
    virtual void clear();

    virtual Vec2 getPosition() const { return _ccnode->getPosition(); }
    virtual void setPosition(float x, float y) { _ccnode->setPosition(x, y); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    void setPositionDelta(float dx, float dy) { setPosition(getPositionX() + dx, getPositionY() + dy); }
    Vec2 convertToNodeSpace(Vec2 point) const { return _ccnode->convertToNodeSpace(point); }
    Vec2 convertToWorldSpace(Vec2 point) const { return _ccnode->convertToWorldSpace(point); }

    Vec2 getAnchorPoint() const { return _ccnode->getAnchorPoint(); }
    void setAnchorPoint(float x, float y) { _ccnode->setAnchorPoint(x, y); }
    /// Changes the anchor without moving the object on the screen.
    void setAnchorPointInplace(float x, float y);
    engine::Size getContentSize() const { return _ccnode->getContentSize(); }
    void setContentSize(engine::Size size) { _ccnode->setContentSize(size); }
    float getScale() const { return _ccnode->getScale(); }
    float getScaleX() const { return _ccnode->getScaleX(); }
    float getScaleY() const { return _ccnode->getScaleY(); }
    void setScale(float scale) { _ccnode->setScale(scale); }
    void setScaleX(float scale) { _ccnode->setScaleX(scale); }
    void setScaleY(float scale) { _ccnode->setScaleY(scale); }
    float getRotation() const { return _ccnode->getRotation(); }
    void setRotation(float degrees) { _ccnode->setRotation(degrees); }
    /// These two need a sprite for a node.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    int getZOrder() const { return _ccnode->getLocalZOrder(); }
    void setZOrder(int zOrder) { _ccnode->setLocalZOrder(zOrder); }
    void setGZorder(int zOrder) { _ccnode->setGlobalZOrder(zOrder); }
    virtual engine::Rect getBoundingBox() const { return _ccnode->getBoundingBox(); }
    engine::Rect getTouchBox() const { return getBoundingBox(); }

    int getOpacity() const { return _ccnode->getOpacity(); }
    void setOpacity(int opacity) { _ccnode->setOpacity(opacity); }
    void setCascadeOpacityEnabled(bool enabled) { _ccnode->setCascadeOpacityEnabled(enabled); }
    const engine::Color& getColor() const { return _ccnode->getColor(); }
    void setColor(const engine::Color& color) { _ccnode->setColor(color); }
    bool isVisible() const { return _ccnode->isVisible(); }
    void setVisible(bool visible) { _ccnode->setVisible(visible); }
    void setEffect(engine::Effect effect = engine::Effect::None) { _ccnode->setEffect(effect); }

    engine::ActionId runAction(engine::Action action) { return _ccnode->runAction(std::move(action)); }
    void stopAction(engine::ActionId id) { _ccnode->stopAction(id); }
    void stopAllActions() { _ccnode->stopAllActions(); }
    int numberOfRunningActions() const { return _ccnode->getNumberOfRunningActions(); }
    void pauseAction() { _ccnode->pauseActions(); }
    void resumeAction() { _ccnode->resumeActions(); }

    // Placing by content sizes. The first four do nothing without a parent.
    void marginCenter();
    void marginMiddle();
    void marginTop(float margin = 0);
    void marginRight(float margin = 0);
    void marginBottom(float margin = 0) { setPositionY(margin); }
    void marginLeft(float margin = 0) { setPositionX(margin); }
    void moveToCenter(float dx = 0, float dy = 0);
    void setWinCenter();

    /// Tells the object's own listeners, while it is visible and takes touches. Answers `touchParent`.
    virtual bool touch(const TouchEventData& record);

    // Drawings for debugging. Each replaces the one before it.
    void showBoundingBox(float lineWidth = 1, const engine::Color& color = engine::Color::rgb(255, 0, 0));
    void unShowBoundingBox();
    void showPoint(float size = 10);
    void showOrigin(float size = 4);

    bool touchEnabled = false;
    /// Whether a touch should go on to the parent.
    bool touchParent = false;

protected:
    Shared<engine::Node> _ccnode;

private:
    /// The parent's content size less the own.
    Vec2 roomInParent() const;

    Weak<DisplayObject> _parent;
    std::string _name;
};
