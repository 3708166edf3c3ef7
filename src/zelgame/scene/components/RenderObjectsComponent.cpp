/*
 * Holds the drawing of one object: a main node, front and back nodes made on demand, and a table
 * of parts by id. Parts enter through `install`, which clears the slot and then passes on the
 * owner, the stored visibility and the current height. Position and overall visibility are set on
 * the nodes, height and scale on the parts. The selection ring is shared by all components and
 * moves from node to node.
 */
#include "zelgame/scene/components/RenderObjectsComponent.h"

#include <utility>

#include "core/base/PerRun.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/scene/DrawNode.h"
#include "zelgame/scene/scene_objects/BaseSo.h"

namespace {

constexpr int GROUND_Z_ORDER = 100000;
constexpr double Z_ORDERS_PER_PIXEL = 10;

constexpr int ORIGIN_Z_ORDER = 99999;
constexpr auto ORIGIN_RIM_COLOR = engine::Color::rgb(227, 23, 13);
constexpr auto ORIGIN_COLOR = engine::Color::rgb(255, 128, 0);

/// The rings under the chosen object, which all objects share. The choice outlasts the object's drawing, so that
/// the ring comes back with it into view.
class SelectionMarks : public PerRun<SelectionMarks> {
public:
    void choose(Ptr<BaseSo> object) {
        // Both rings come off first, so the former object loses its ring even when the new choice
        // is none or is not drawn.
        detach();
        _chosen = object;
    }
    bool isChosen(const BaseSo& object) const { return _chosen.get() == &object; }

    void attach(Ptr<engine::Node> figure, bool isFriend) {
        // A reference to the member, so that the sprite made below is kept and later choices only
        // move it.
        Shared<SpriteRo>& mark = isFriend ? FriendChoosedImg : EnemyChoosedImg;
        if (!mark) {
            mark = SpriteRo::new_TextureName(isFriend ? "ui/scene/choose2.png" : "ui/scene/choose.png",
                                             {.isSync = true, .priority = ResourceLoader::PRIORITY_SCENE_OBJ});
        }
        mark->setParent(figure);
    }

private:
    void detach() const {
        if (FriendChoosedImg) FriendChoosedImg->setParent(nullptr);
        if (EnemyChoosedImg) EnemyChoosedImg->setParent(nullptr);
    }

    Weak<BaseSo> _chosen;
    Shared<SpriteRo> FriendChoosedImg;
    Shared<SpriteRo> EnemyChoosedImg;
};

void hangUnder(Ptr<engine::Node> node, Ptr<engine::Node> parent) {
    if (parent) {
        parent->addChild(node);
    } else {
        node->removeFromParent(false);
    }
}

}  // namespace

RenderObjectsComponent::RenderObjectsComponent(BaseSo& owner) : _owner(owner), _node(makeShared<FigureNode>()) {
    // `choose` finds no component to hang the ring on while the object is not drawn, so it is hung
    // here. An NPC gets the friend's ring, all else the enemy's.
    if (SelectionMarks::get().isChosen(owner)) SelectionMarks::get().attach(_node, owner.isNpcType());
}

RenderObjectsComponent::~RenderObjectsComponent() {
    for (Slot& each : _parts) {
        // The slot is emptied before its part is destroyed, so a lookup made meanwhile finds
        // nothing. The guard is there because an exception that leaves a destructor ends the
        // program.
        if (const auto part = std::exchange(each.part, nullptr)) guarded([&] { part->destroy(); });
    }
    if (_backNode) _backNode->destroy();
    if (_frontNode) _frontNode->destroy();
    _node->destroy();
}

void RenderObjectsComponent::install(Parts id, Shared<BaseRo> part, Ptr<engine::Node> parent) {
    // Comes before the check for an empty part, so a creation that failed still clears the slot.
    removeParts(id);
    if (!part) return;
    slot(id).part = part;
    if (parent) part->setParent(parent);
    part->setOwner(&_owner);
    // Unset until `setPartVisible` is called for this id; until then a new part keeps its own
    // default.
    if (const auto visible = slot(id).initVisible) part->setVisible(*visible);

    // A part that comes in mid-air must not be left on the ground.
    if (_height != 0 && (_liftsMount || !isMountHalf(id))) part->setHeight(static_cast<float>(_height));
}

void RenderObjectsComponent::replace(Parts id, Shared<BaseRo> part) {
    const auto old = getParts(id);
    if (!old) return install(id, std::move(part), _node);

    // All placement is read before `install`, which destroys the old part.
    const Ptr<engine::Node> parent = old->getParent() ? old->getParent() : getNode();
    const engine::Vec2 position = old->getPosition();
    const engine::Vec2 offset = old->getOffset();
    const bool isVisible = old->getNode()->isVisible();
    old->setReservedForRemove(false);
    // Passed as a copy, since the part is still needed below.
    install(id, part, parent);
    if (!part) return;
    part->setPosition(position);
    part->setOffset(offset);
    // Set after `install`, so the old node's visibility has the last word over the stored one.
    part->getNode()->setVisible(isVisible);
    // `setReservedForRemove` reaches only the parts present when it is called, so a later one has
    // to be told here.
    if (_reserveForRemove) part->setReservedForRemove(true);
}

void RenderObjectsComponent::removeParts(Parts id) {
    if (const auto part = std::exchange(slot(id).part, nullptr)) part->destroy();
}

Ptr<BaseRo> RenderObjectsComponent::getParts(Parts id) const {
    const Ptr<BaseRo> part = _parts.at(static_cast<std::size_t>(id)).part;
    // A part destroyed from elsewhere may still sit in its slot; it counts as absent.
    return part && !part->isDestroyed() ? part : nullptr;
}

Ptr<engine::Node> RenderObjectsComponent::getPartsNode(Parts id) const {
    const auto part = getParts(id);
    return part ? part->getNode() : nullptr;
}

double RenderObjectsComponent::getPartsAnimationTime(Parts id) const {
    const auto part = getParts(id);
    return part ? part->getAnimationTime() : 0;
}

Ptr<engine::Node> RenderObjectsComponent::sideNode(Shared<engine::Node>& node, bool creates) {
    if (!node && creates) {
        node = makeShared<engine::Node>();
        // `setPosition` and `setAllPartVisible` skip a side node that does not exist yet, so a new
        // one has to catch up with the main node.
        node->setPosition(getPosition());
        node->setVisible(_node->isVisible());
    }
    return node;
}

void RenderObjectsComponent::setParent(Ptr<engine::Node> parent) {
    hangUnder(_node, parent);
}

void RenderObjectsComponent::setFrontParent(Ptr<engine::Node> parent) {
    hangUnder(getFrontNode(true), parent);
}

void RenderObjectsComponent::setBackParent(Ptr<engine::Node> parent) {
    hangUnder(getBackNode(true), parent);
}

void RenderObjectsComponent::setPosition(engine::Vec2 position) {
    _node->setPosition(position);
    if (_frontNode) _frontNode->setPosition(position);
    if (_backNode) _backNode->setPosition(position);
}

void RenderObjectsComponent::updateZOrder() {
    // A smaller y gives a higher order: y 250 gives 97500 and y 100 gives 99000, which is drawn
    // later. Ten orders a pixel still tell apart objects 0.1 pixels from each other.
    _node->setLocalZOrder(toInt(GROUND_Z_ORDER - __builtin_floor(getPosition().y * Z_ORDERS_PER_PIXEL)));
}

void RenderObjectsComponent::setHeight(double height, bool includesMount) {
    if (height == _height) return;
    _height = height;
    // Kept for `install`, which lifts a mount half that arrives later only if this lift included
    // the mount.
    _liftsMount = includesMount;
    for (const Parts id : ALL_PARTS) {
        const auto part = getParts(id);
        if (part && (includesMount || !isMountHalf(id))) part->setHeight(static_cast<float>(height));
    }
}

Weak<EffectAnimationRo> RenderObjectsComponent::playTempEffect(int effectId, const TempEffect& how) {
    const auto target = findEffectTarget(how.target);
    // Without a target no effect is created at all, which happens for a front or back node that
    // was never made.
    const auto effect = target ? makeRo<EffectAnimationRo>(effectId) : nullptr;
    if (!effect) return nullptr;
    effect->setParent(target, how.zOrder);
    effect->setPosition(how.position);
    if (how.reserve) effect->setReservedForRemove(true);
    effect->playAnimation(how.direction, how.repeats, {}, true);
    return effect.get();
}

Ptr<engine::Node> RenderObjectsComponent::findEffectTarget(std::optional<Parts> target) const {
    if (target == Parts::SpecialFront) return _frontNode;
    if (target == Parts::SpecialBack) return _backNode;
    const auto partNode = target ? getPartsNode(*target) : nullptr;
    return partNode ? partNode : getNode();
}

void RenderObjectsComponent::setPartVisible(Parts id, bool visible) {
    slot(id).initVisible = visible;
    if (const auto part = getParts(id)) part->setVisible(visible);
}

void RenderObjectsComponent::setPartOpacity(Parts id, int opacity) {
    if (const auto part = getParts(id)) part->setOpacity(opacity);
}

void RenderObjectsComponent::setAllPartVisible(bool visible) {
    _node->setVisible(visible);
    if (_frontNode) _frontNode->setVisible(visible);
    if (_backNode) _backNode->setVisible(visible);
}

void RenderObjectsComponent::setScale(float scale) {
    _scale = scale;
    applyScale();
}

void RenderObjectsComponent::setOffsetScale(float scale) {
    _offsetScale = scale;
    applyScale();
}

void RenderObjectsComponent::applyScale() {
    for (const Slot& each : _parts) {
        // A scale of 1.5 and an offset scale of 0.8 give 1.2. Parts marked `notFlip`, which
        // `playOn` does not mirror, are not scaled either.
        if (each.part && !each.part->notFlip()) each.part->setScale(_scale * _offsetScale);
    }
}

void RenderObjectsComponent::setReservedForRemove(bool reserved) {
    _reserveForRemove = reserved;
    for (const Slot& each : _parts) {
        if (each.part) each.part->setReservedForRemove(reserved);
    }
}

void RenderObjectsComponent::setCheckIDAndMask(int id, ObjectType kind) {
    _node->checkId = id;
    _node->checkMask = kind;
}

void RenderObjectsComponent::setChoosed(bool isChosen) {
    choose(isChosen ? &_owner : nullptr);
}

void RenderObjectsComponent::choose(Ptr<BaseSo> object) {
    SelectionMarks::get().choose(object);
    // For an object that is not drawn only the choice is stored, and the constructor hangs the
    // ring later.
    if (object && object->getRo()) SelectionMarks::get().attach(object->getRo()->getNode(), object->isNpcType());
}

void RenderObjectsComponent::showOrigin(float pointSize, Ptr<engine::Node> parent) {
    // Held weakly, as the parent node owns the dot and may have taken it along. Destroying the old
    // one leaves one dot per component.
    if (_originMark) _originMark->destroy();
    const auto mark = (parent ? parent : getNode())->add<engine::DrawNode>();
    mark->setLocalZOrder(ORIGIN_Z_ORDER);
    // The rim is drawn first and twice as large, so the point covers its middle: size 4 gives a
    // point of 8 under one of 4.
    mark->drawPoint({}, pointSize * 2, ORIGIN_RIM_COLOR);
    mark->drawPoint({}, pointSize, ORIGIN_COLOR);
    _originMark = mark;
}
