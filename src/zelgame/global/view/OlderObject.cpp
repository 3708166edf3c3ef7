/*
 * Connects the older display objects to engine nodes, skins and timers. A tree grows from a flat
 * skin list by recursion, and each child made is both attached to the engine node and kept in
 * `_children`, which the searches by name walk. Place and size go to the widget when the node is
 * one, and the centring code relies on this. Frame and interval timers share one teardown,
 * `closeTimer`, which the destructor also uses.
 */
#include "zelgame/global/view/OlderObject.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/Stage.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widget.h"

namespace older {

Object::Object(Shared<engine::Node> node, std::string uiType)
    : DisplayObject(std::move(node)), _uiType(std::move(uiType)) {}

// An object that never used a timer does not reach for the game here.
Object::~Object() {
    // Older objects belong to windows, which go before the run does.
    if (timerOpened() || hasIntervalTimers()) closeTimer();
}

// Record numbers start at 1, hence `skin[index - 1]`. The scan starts after the parent, so a
// record listed before its parent is not made. With the parents 0, 1, 2, 1 the first call makes
// record 2, the recursion makes 3 below it, and then the loop makes 4.
void Object::createChildren(const SkinList& skin, int parentIndex) {
    for (int index = parentIndex + 1; index <= static_cast<int>(skin.size()); ++index) {
        const SkinRecord& record = skin[index - 1];
        if (record.parent != parentIndex) continue;
        const auto child = makeFromSkin(record);
        // A record that gives no node drops everything below it too, since the recursion is
        // skipped.
        if (!child) continue;
        addOlderChild(child);
        child->createChildren(skin, index);
    }
}

Ptr<zel::Widget> Object::asWidget() const {
    return dynamic_cast<zel::Widget*>(getNode().get());
}

DisplayObject::Vec2 Object::getPosition() const {
    if (const auto widget = asWidget()) return widget->getPosition();
    return DisplayObject::getPosition();
}

void Object::setPosition(float x, float y) {
    if (const auto widget = asWidget()) return widget->setPosition(x, y);
    DisplayObject::setPosition(x, y);
}

engine::Size Object::getContentSize() const {
    if (const auto widget = asWidget()) return widget->getSize();
    return DisplayObject::getContentSize();
}

void Object::setContentSize(engine::Size size) {
    if (const auto widget = asWidget()) return widget->setSize(size);
    DisplayObject::setContentSize(size);
}

Ptr<Object> Object::getChild(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->getName() == name; });
    return found == _children.end() ? nullptr : found->get();
}

// Direct children win. After them the children's subtrees are searched one at a time, in the order
// the children were added.
Ptr<Object> Object::findChild(std::string_view name) const {
    if (const auto direct = getChild(name)) return direct;
    for (const auto& child : _children) {
        if (const auto found = child->findChild(name)) return found;
    }
    return nullptr;
}

void Object::removeChildByName(std::string_view name) {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->getName() == name; });
    if (found == _children.end()) return;
    // The copy keeps the child alive after the erase, so that it can still be taken off its
    // parent.
    const Shared<Object> child = *found;
    _children.erase(found);
    child->removeFromParent();
}

void Object::addOlderChild(Shared<Object> child, int zOrder) {
    // Attached first, because the move below leaves `child` empty.
    addChild(*child, zOrder);
    _children.push_back(std::move(child));
}

void Object::addChildAtCenter(Shared<Object> child, int zOrder) {
    const engine::Size size = getContentSize();
    const engine::Size own = child->getContentSize();
    const engine::Vec2 anchor = child->getAnchorPoint();
    // A position is where the anchor lies. In a content 100 wide, a child 40 wide goes to 50 - 20
    // + 0.5 * 40 = 50 with its anchor in the middle and to 30 with its anchor at 0.
    child->setPosition(size.width / 2 - own.width / 2 + anchor.x * own.width,
                       size.height / 2 - own.height / 2 + anchor.y * own.height);
    addOlderChild(std::move(child), zOrder);
}

void Object::setLayout(Ptr<Object> reference, int horizontal, int vertical) {
    _layoutReference = reference;
    _layoutHorizontal = horizontal;
    _layoutVertical = vertical;
    refreshLayout();
}

void Object::refreshLayout() {
    const auto reference = _layoutReference.get();
    const auto parent = getNode()->getParent();
    // The reference is held weakly: once it is gone, or while this object has no parent, the place
    // stays as it is.
    if (!reference || !parent) return;
    const engine::Size room = reference->getContentSize();
    // The way through world space lets the reference hang under a different parent.
    const engine::Vec2 centre =
        parent->convertToNodeSpace(reference->convertToWorldSpace({room.width / 2, room.height / 2}));
    const engine::Size own = getContentSize();
    const engine::Vec2 anchor = getAnchorPoint();
    const engine::Vec2 place = getPosition();
    setPosition(_layoutHorizontal == LAYOUT_CENTER ? centre.x + (anchor.x - 0.5F) * own.width : place.x,
                _layoutVertical == LAYOUT_CENTER ? centre.y + (anchor.y - 0.5F) * own.height : place.y);
}

void Object::addTexture(const Shared<engine::Texture>& texture) {
    if (texture) _textures.push_back(texture);
}

void Object::openTimer() {
    if (timerOpened()) return;
    _frameTimer =
        game().timerManager().addEachFrame({this, [this](double delay) { dispatchEvent(::Event::Frame{delay}); }});
}

void Object::closeTimer() {
    TimerManager& timers = game().timerManager();
    // The id is cleared as it is handed over, so a later `closeTimer` finds nothing to remove.
    if (timerOpened()) timers.removeEachFrame(std::exchange(_frameTimer, TimerId{}));
    for (const TimerId id : std::exchange(_intervalTimers, {})) timers.removeTimer(id);
}

TimerId Object::addTimer(Callback<> handler, double interval, int count) {
    const TimerId id = game().timerManager().addTimer({this, [handler = std::move(handler)] { handler(); }}, interval,
                                                      count < 0 ? TimerManager::FOREVER : count);
    _intervalTimers.insert(id);
    return id;
}

void Object::delTimer(TimerId id) {
    // Only an id that `addTimer` of this object gave out, and that is still kept, reaches the
    // timer manager.
    if (_intervalTimers.erase(id) > 0) game().timerManager().removeTimer(id);
}

}  // namespace older
