/*
 * Carries out an object's tree links, placing, touches and debug drawings on top of its engine
 * node. The tree is kept twice, as engine nodes and as a weak parent link between the objects, so
 * adding and removing a child change both together. Placing goes through the virtual
 * `setPosition`, so a subclass that overrides it also governs the margins and centring. Debug
 * drawings are child nodes that are found again by name.
 */
#include "core/base/DisplayObject.h"

#include <algorithm>

#include "core/GameMode.h"
#include "platform/base/Guard.h"
#include "platform/engine/scene/DrawNode.h"
#include "platform/engine/scene/Sprite.h"

namespace {

constexpr auto BOUNDING_BOX_DRAWING = "debugBoundingBox";

void removeDrawing(engine::Node& node, std::string_view name) {
    if (const auto drawing = node.getChildByName(name)) drawing->destroy();
}

engine::DrawNode& replaceDrawing(engine::Node& node, const std::string& name) {
    // The old drawing has to go first, since it is found by the very name that the new one takes.
    removeDrawing(node, name);
    const auto drawing = node.add<engine::DrawNode>();
    drawing->setName(name);
    return *drawing;
}

// The rim goes first and at twice the size, so that the core covers only its middle.
void drawMark(engine::DrawNode& drawing, engine::Vec2 at, float size, engine::Color rim, engine::Color core) {
    drawing.drawPoint(at, 2 * size, rim);
    drawing.drawPoint(at, size, core);
}

}  // namespace

void DisplayObject::addChild(DisplayObject& child) {
    addChild(child, child.getZOrder());
}

void DisplayObject::addChild(DisplayObject& child, int zOrder) {
    _ccnode->addChild(child._ccnode, zOrder);
    child._parent = this;
}

void DisplayObject::removeChild(DisplayObject& child, bool cleanup) {
    // A child of another parent is left alone, which keeps its link and its node in step.
    if (child._parent.get() != this) return;
    child._ccnode->removeFromParent(cleanup);
    child._parent = nullptr;
}

void DisplayObject::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(*this, cleanup);
}

void DisplayObject::clear() {
    _parent = nullptr;
    _ccnode = nullptr;
}

void DisplayObject::setAnchorPointInplace(float x, float y) {
    // If the new anchor shifts the box's left edge from 200 to 150, the position is raised by 50
    // and the box is back at 200.
    const Vec2 before = getBoundingBox().origin();
    setAnchorPoint(x, y);
    const Vec2 back = before - getBoundingBox().origin();
    setPositionDelta(back.x, back.y);
}

void DisplayObject::setFlippedX(bool flipped) {
    getNode().as<engine::Sprite>()->setFlippedX(flipped);
}

void DisplayObject::setFlippedY(bool flipped) {
    getNode().as<engine::Sprite>()->setFlippedY(flipped);
}

// Needs a parent, which the callers test for. With a parent 800 wide and an object 200 wide the
// room is 600, so `marginCenter` gives x = 300 and `marginRight(10)` gives 590. The anchor plays
// no part in this.
engine::Vec2 DisplayObject::roomInParent() const {
    const engine::Size outer = _parent->getContentSize();
    return {outer.width - getContentSize().width, outer.height - getContentSize().height};
}

void DisplayObject::marginCenter() {
    if (_parent) setPositionX(roomInParent().x / 2);
}

void DisplayObject::marginMiddle() {
    if (_parent) setPositionY(roomInParent().y / 2);
}

void DisplayObject::marginTop(float margin) {
    if (_parent) setPositionY(roomInParent().y - margin);
}

void DisplayObject::marginRight(float margin) {
    if (_parent) setPositionX(roomInParent().x - margin);
}

void DisplayObject::moveToCenter(float dx, float dy) {
    ensure(static_cast<bool>(_parent), "Contrl must has parent in moveToCenter");
    const Vec2 center = _parent->getContentSize().center();
    setPosition(center.x + dx, center.y + dy);
}

void DisplayObject::setWinCenter() {
    // The conversion below depends on the node's own position, so that is zeroed first. Otherwise
    // the result would be measured from where the node happens to be.
    setPosition(0, 0);
    const Vec2 position = convertToNodeSpace(game().getWinSize().center() - getContentSize().center());
    setPosition(position.x, position.y);
}

bool DisplayObject::touch(const TouchEventData& record) {
    // Read before the listeners run, since one of them may change it or destroy this object.
    const bool goesOn = touchParent;
    if (touchEnabled && isVisible()) dispatchEvent(record);
    return goesOn;
}

void DisplayObject::showBoundingBox(float lineWidth, const engine::Color& color) {
    const engine::Size size = getContentSize();
    // Each side is at least one line wide, so an object without a size still shows a mark.
    const engine::Rect box{0, 0, std::max(size.width, lineWidth), std::max(size.height, lineWidth)};
    replaceDrawing(*_ccnode, BOUNDING_BOX_DRAWING).drawRect(box, color, lineWidth);
}

void DisplayObject::unShowBoundingBox() {
    removeDrawing(*_ccnode, BOUNDING_BOX_DRAWING);
}

void DisplayObject::showPoint(float size) {
    // The anchor is a fraction of the size: 0.5 with a width of 200 gives 100.
    const Vec2 anchor{getAnchorPoint().x * getContentSize().width, getAnchorPoint().y * getContentSize().height};
    drawMark(replaceDrawing(*_ccnode, "debugAnchor"), anchor, size, engine::Color::rgb(255, 0, 0),
             engine::Color::rgb(0, 0, 255));
}

void DisplayObject::showOrigin(float size) {
    constexpr int Z_ORDER = 99999;
    auto& drawing = replaceDrawing(*_ccnode, "debugOrigin");
    drawing.setLocalZOrder(Z_ORDER);
    drawMark(drawing, {}, size, engine::Color::rgb(227, 23, 13), engine::Color::rgb(255, 128, 0));
}
