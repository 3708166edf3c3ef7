// A widget's size and place.
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/engine/action/Action.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

namespace zel {

namespace {

/// Arranging may raise events whose handlers change the content again.
constexpr int MOST_LAYOUT_PASSES = 4;
constexpr std::size_t KEPT_MEASUREMENTS = 4;
constexpr float TOLERATED_OVERFLOW = 2;

Widget& uiRoot() {
    return *WidgetManager::get().getRootWidget();
}

/// The room that a child takes in its parent's flow: with its margin, and without its offset.
Rect claimOf(const Box& box, const Rect& frame) {
    return {frame.origin() - box.offset - Vec2(box.margin.left, box.margin.bottom), grown(frame.size(), box.margin)};
}

}  // namespace

Box& Widget::editBox() {
    requestLayout();
    return _box;
}

void Widget::requestLayout() {
    for (Ptr<Widget> widget = this; widget; widget = widget->getParentWidget()) {
        widget->_isLayoutDue = true;
        widget->_measurements.clear();
    }
}

void Widget::updateLayout() {
    // An ancestor that is arranging has given its child a frame already, and will look at it again.
    Ptr<Widget> top = this;
    while (top->getParentWidget() && !top->getParentWidget()->_isArranging) top = top->getParentWidget();
    for (int pass = 0; pass < MOST_LAYOUT_PASSES && top->_isLayoutDue && !top->_isArranging; ++pass) {
        if (!top->getParentWidget()) top->takeSize(top->measure());
        top->arrangeIfDue();
    }
}

Size Widget::measure(float maxWidth) {
    if (_box.width && _box.height) return {*_box.width, *_box.height};
    maxWidth = _box.width.value_or(std::max(_box.minWidth, std::min(maxWidth, _box.maxWidth)));
    const auto known = std::ranges::find(_measurements, maxWidth, &Measurement::maxWidth);
    if (known != _measurements.end()) return known->size;

    const auto content = measureContent(std::max(0.0f, maxWidth - _box.padding.left - _box.padding.right));
    const bool isJustItsBackground = content == Size() && _background && !_background.isSliced();
    const auto natural = isJustItsBackground ? _background.size() : grown(content, _box.padding);
    const Size size(_box.width.value_or(std::max(_box.minWidth, std::min(std::ceil(natural.width), _box.maxWidth))),
                    _box.height.value_or(std::max(_box.minHeight, std::ceil(natural.height))));
    if (_measurements.size() == KEPT_MEASUREMENTS) _measurements.erase(_measurements.begin());
    _measurements.push_back({maxWidth, size});
    return size;
}

Size Widget::measureContent(float maxWidth) {
    return measureChildren(*this, maxWidth);
}

void Widget::arrangeContent() {
    for (const auto& [child, frame] : arrangeChildren(*this)) {
        child->takeFrame(frame);
        child->arrangeIfDue();
    }
}

void Widget::place(const Rect& frame) {
    if (_frame != frame) _isMovedByCode = false;
    takeFrame(frame);
    arrangeIfDue();
}

void Widget::takeFrame(const Rect& given) {
    _frame = given;
    const Rect frame = takenPartOf(given);
    takeSize(frame.size());
    if (_isMovedByCode) return;
    const auto anchor = getAnchorPoint();
    Node::setPosition(frame.origin() + Vec2(frame.width * anchor.x, frame.height * anchor.y));
    _isMovedByCode = false;
}

void Widget::takeSize(Size size) {
    if (size == getContentSize()) return;
    _isLayoutDue = _isTakingSize = true;
    setContentSize(size);
    _isTakingSize = false;
}

void Widget::arrangeIfDue() {
    if (!_isLayoutDue || _isArranging) return;
    _isLayoutDue = false;
    _isArranging = true;
    guarded([this] { arrangeContent(); });
    // Children that an override did not place, such as a list's cells, may still have to lay out their own.
    for (std::size_t index = 0; index < _widgets.size(); ++index) _widgets[index]->arrangeIfDue();
    _isArranging = false;
}

void Widget::onPositionChanged() {
    _isMovedByCode = true;
}

void Widget::onSizeChanged() {
    if (!_isTakingSize) setSize(getContentSize());
}

void Widget::onVisibleChanged() {
    const auto parent = getParentWidget();
    if (parent && !_box.floats) parent->requestLayout();
}

Size Widget::getSize() {
    updateLayout();
    return getContentSize();
}

void Widget::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void Widget::setWidth(float width) {
    editBox().width = std::max(0.0f, width);
}

void Widget::setHeight(float height) {
    editBox().height = std::max(0.0f, height);
}

void Widget::useNaturalSize() {
    editBox().width = _box.height = std::nullopt;
}

Vec2 Widget::getPosition() {
    if (!_isMovedByCode) updateLayout();
    return Node::getPosition();
}

void Widget::setPosition(Vec2 position) {
    _isMovedByCode = true;
    Node::setPosition(position);
}

void Widget::setAnchorPoint(Vec2 anchor) {
    Node::setAnchorPoint(anchor);
    requestLayout();
}

Vec2 Widget::getDerivedPosition() {
    updateLayout();
    const auto parent = getParent();
    return uiRoot().convertToNodeSpace(parent ? parent->convertToWorldSpace(getPosition()) : getPosition());
}

void Widget::setDerivedPosition(Vec2 position) {
    updateLayout();
    const auto inWindow = uiRoot().convertToWorldSpace(position);
    setPosition(getParent() ? getParent()->convertToNodeSpace(inWindow) : inWindow);
}

Rect Widget::getDerivedRect() {
    updateLayout();
    return uiRoot().getNodeToWorldTransform().inverse().apply(getWorldBoundingBox());
}

Vec2 Widget::derivedToLocal(Vec2 position) {
    updateLayout();
    return convertToNodeSpace(uiRoot().convertToWorldSpace(position));
}

Vec2 Widget::getScreenCenter() {
    return convertToWorldSpace(getSize().center());
}

void Widget::reparent(Ptr<Widget> parent) {
    const auto place = getDerivedPosition();
    const auto size = getSize();
    if (size != measure()) setSize(size);
    _box.floats = true;
    parent->addChild(this);
    setDerivedPosition(place);
}

void Widget::setAlignment(Anchor anchor, Vec2 offset) {
    _box.anchor = anchor;
    _box.offset = offset;
    _box.position.reset();
    resetAlignment();
}

std::optional<Anchor> Widget::getAlignment() const {
    return _isMovedByCode ? std::nullopt : _box.anchor;
}

void Widget::resetAlignment() {
    _isMovedByCode = false;
    requestLayout();
}

LayoutState Widget::saveLayoutState() const {
    return {.box = _box,
            .movedTo = _isMovedByCode ? std::optional(Node::getPosition()) : std::nullopt,
            .anchorPoint = getAnchorPoint(),
            .scale = {getScaleX(), getScaleY()},
            .rotation = getRotation(),
            .opacity = getOpacity(),
            .visible = isVisible()};
}

void Widget::restoreLayoutState(const LayoutState& state) {
    _box = state.box;
    resetAlignment();
    if (state.movedTo) setPosition(*state.movedTo);
    Node::setAnchorPoint(state.anchorPoint);
    setScale(state.scale.x, state.scale.y);
    setRotation(state.rotation);
    setOpacity(state.opacity);
    setVisible(state.visible);
}

engine::ActionId Widget::runAction(engine::Action action, int tag) {
    // A move starts from the laid-out place.
    if (!_frame && !_isMovedByCode) updateLayout();
    return Node::runAction(std::move(action), tag);
}

void Widget::addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) {
    const bool showsChildren = addWholePartsOfChildren(parts, toSpace);
    // A heading is seen whole with its face; a plain container is no more than what it holds.
    if (drawsFace() || _box.keepsWithNext || !showsChildren)
        addWholePart(parts, toSpace, getLocalBounds(), showsChildren);
}

bool Widget::addWholePartsOfChildren(std::vector<WholePart>& parts, const engine::Affine& toSpace) {
    bool showsChildren = false;
    for (const auto& child : _widgets) {
        if (!child->isVisible()) continue;
        child->addWholeParts(parts, toSpace * child->getNodeToParentTransform());
        showsChildren = true;
    }
    return showsChildren;
}

void Widget::addWholePart(std::vector<WholePart>& parts, const engine::Affine& toSpace, const Rect& frame,
                          bool holdsOthers) const {
    if (!frame.isEmpty()) parts.push_back({toSpace.apply(frame), _box.keepsWithNext, holdsOthers});
}

void Widget::findFaults(std::vector<std::string>& faults) {
    _background.findFaults(faults);
    if (_box.flow == Flow::Stack || isClippingEnabled()) return;
    const auto room = getContentArea();
    for (const auto& [child, frame] : arrangeChildren(*this)) {
        if (child->_box.floats || !child->isVisible()) continue;
        const auto both = room.united(claimOf(child->_box, frame));
        if (both.width > room.width + TOLERATED_OVERFLOW || both.height > room.height + TOLERATED_OVERFLOW) {
            const auto needed = measureChildren(*this, room.width);
            faults.push_back(fmt::format("its children need {} x {} but have {} x {}", needed.width, needed.height,
                                         room.width, room.height));
            return;
        }
    }
}

}  // namespace zel
