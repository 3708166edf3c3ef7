/*
 * Wraps one scene node and passes changes on to it while it exists. Position, offset and height
 * are stored apart and added up in place.
 */
#include "zelgame/scene/components/render_objects/base/BaseRo.h"

#include <utility>

#include "platform/engine/scene/DrawNode.h"

namespace {

constexpr int VOLUME_Z_ORDER = 9999;
constexpr auto VOLUME_COLOR = engine::Color::rgb(255, 0, 0, 125);

}  // namespace

BaseRo::BaseRo() : BaseRo(makeShared<engine::Node>()) {}

BaseRo::BaseRo(Shared<engine::Node> node) : _node(node), _keptNode(std::move(node)) {}

BaseRo::~BaseRo() {
    if (_node) _node->destroy();
}

void BaseRo::destroy() {
    // Ending the node may lead back here, so only the first call goes on.
    if (std::exchange(_isEnding, true)) return;
    // Comes before the node is let go, so that overrides can still use it.
    onDestroy();
    retire();
    const auto kept = std::exchange(_keptNode, nullptr);
    if (const auto node = std::exchange(_node, nullptr)) node->destroy();
}

void BaseRo::setKeepsNode(bool keeps) {
    // When not kept here, the node lives only as long as others hold it.
    _keptNode = keeps && _node ? _node->shared_from_this() : nullptr;
}

void BaseRo::forgetNode() {
    // Cleared first, so that destroy does not end the node a second time.
    _node = nullptr;
    destroy();
}

void BaseRo::setPosition(engine::Vec2 position) {
    _position = position;
    place();
}

void BaseRo::setOffset(engine::Vec2 offset) {
    _offset = offset;
    place();
}

void BaseRo::setHeight(float height) {
    _height = height;
    place();
}

void BaseRo::place() {
    // Position (100, 50), offset (5, 0) and height 20 give (105, 70).
    if (_node) _node->setPosition(_position + _offset + engine::Vec2(0, _height));
}

void BaseRo::setParent(Ptr<engine::Node> parent, std::optional<int> zOrder) {
    if (!_node) return;
    if (!parent) return _node->removeFromParent(false);
    // An order passed in wins over the class's fixed one, and that over the node's present one.
    parent->addChild(_node, zOrder.value_or(fixedZOrder().value_or(_node->getLocalZOrder())));
}

void BaseRo::setZOrder(int zOrder) {
    if (_node) _node->setLocalZOrder(zOrder);
}

void BaseRo::setVisible(bool visible) {
    if (_node) _node->setVisible(visible);
}

void BaseRo::setOpacity(int opacity) {
    if (_node) _node->setOpacity(opacity);
}

void BaseRo::setScale(float scale) {
    if (_node) _node->setScale(scale);
}

void BaseRo::setAnimationFlip(bool flipped) {
    // Replaces the x scale outright, so a scale set earlier is lost on that axis.
    if (_node) _node->setScaleX(flipped ? -1 : 1);
}

void BaseRo::setEffect(engine::Effect effect) {
    if (_node) _node->setEffect(effect);
}

void BaseRo::showVolume(float radius) {
    if (!_node) return;
    const auto disc = _node->add<engine::DrawNode>();
    disc->setLocalZOrder(VOLUME_Z_ORDER);
    disc->drawSolidCircle({}, radius, VOLUME_COLOR);
}
