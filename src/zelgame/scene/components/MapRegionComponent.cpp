/*
 * Watches the ground under an actor and fits the actor to it. `update` reads the map cell when the
 * actor has moved far enough, and `triggerEvents` compares it with the remembered flags and
 * reports each region entered or left. For players, water also swaps the body for a swimming one
 * and takes the mount away. Jumps are handled apart: the mount is prepared at the start from the
 * landing point, and the rest is settled on landing.
 */
#include "zelgame/scene/components/MapRegionComponent.h"

#include <cmath>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/frame.h"
#include "texts/actors.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/tip/TipController.h"

namespace {

/// Blank outside the map.
MapCell groundAt(engine::Vec2 point) {
    const auto scene = SceneController::getModel().getSceneInfo();
    if (!scene) return {};
    const auto cell = scene->getGridMaskData(point);
    return cell ? *cell : MapCell();
}

/// Brings a remembered flag up to date, and answers whether it changed.
bool flips(bool& remembered, bool now) {
    // `exchange` stores the new value and hands back the old one, so a second call with the same
    // value answers false.
    return std::exchange(remembered, now) != now;
}

void addSwimBody(RenderObjectsComponent& ro, int modelId) {
    const auto body = ro.createParts<Parts::SwimBody>(modelId);
    const auto frame = ConfigManager::getResFrameConfig(modelId);
    if (body && frame) body->setOffset({frame->offsetX, frame->offsetY});
}

}  // namespace

void MapRegionComponent::watchStates() {
    auto& actions = _so.getStates();
    // Not forced, so a change of action during a jump or a mount change leaves the body as it is.
    actions.stateChanged.connect({this, [this] { checkShowSwim(); }});
    actions.jumpComplete.connect({this, &MapRegionComponent::onJumpCompleteHandler});
    if (const auto mount = _so.getMountStates()) {
        // Forced, because the ride may still count as changing when its state reports.
        mount->stateChanged.connect({this, [this] { checkShowSwim(true); }});
        actions.jumpStart.connect(
            {this, [this](const ActorStateArgs& args) { onJumpStartHandler(std::get<JumpArgs>(args).targetPoint); }});
    }
}

void MapRegionComponent::update() {
    const engine::Vec2 position = _so.getPosition();
    // Both axes must be within the range to skip the check; the first update has no earlier
    // position and goes through.
    if (_lastChecked && std::abs(position.x - _lastChecked->x) <= MaskDirtyRange &&
        std::abs(position.y - _lastChecked->y) <= MaskDirtyRange) {
        return;
    }
    // Leaves before the position is remembered, so a figure shown in the UI is never taken as
    // checked.
    if (_so.isPlayerShowInUI()) return;
    _lastChecked = position;
    _mask = groundAt(position);
    triggerEvents();
}

void MapRegionComponent::onCreateRo() {
    // The new render object has none of the earlier part settings; an empty memory makes the next
    // call apply them again.
    _inShowSwim.reset();
    _mask = groundAt(_so.getPosition());
    fitRiderToGround();
}

bool MapRegionComponent::isPlayerJumpUseShowSwim(std::optional<engine::Vec2> point) const {
    // Either end of the jump in water is enough.
    return isInSwim() || (point && groundAt(*point).has(MAP_DRAW_TYPE_SWIM));
}

bool MapRegionComponent::canChangeMountState(MountStates state, bool showMessage) const {
    // In water only mounting is refused, and this early return shows no message for it.
    if (isInSwim()) return state != MountStates::Up;
    // High sky allows nothing but Stand; plain sky refuses only Up; elsewhere all is allowed.
    const bool isAllowed = isInHighSky() ? state == MountStates::Stand : !isInSky() || state != MountStates::Up;
    if (!isAllowed && showMessage) TipController::get().showMsgOnNode(lang(text::CannotChangeMountInSky));
    return isAllowed;
}

void MapRegionComponent::changeMountStateByRegion() {
    if (_so.isPlayerType()) askForMountState(isInSwim() ? MountStates::Down : MountStates::Up, true);
}

void MapRegionComponent::checkShowSwim(bool force) {
    if (!_so.isPlayerType() || _so.isPlayerShowInUI()) return;
    if (force || (!_so.getRideIsChanging() && !_so.isJumpClassfyState())) enablePlayerShowSwim(isPlayerNeedShowSwim());
}

bool MapRegionComponent::isPlayerNeedShowSwim() const {
    // In any other state, such as an attack, the normal body is shown even in water.
    const bool canSwim = _so.isIdleState() || _so.isJumpState() || _so.isMoveState() || _so.isGatherState();
    return isInSwim() && canSwim && _so.getIsRideDown();
}

void MapRegionComponent::triggerEvents() {
    if (flips(_inTranslucence, isInTranslucence())) (_inTranslucence ? enterTransparent : leaveTransparent).emit();
    // The type is tested first, so for actors that are not players the remembered flag is not
    // touched.
    if (_so.isPlayerType() && flips(_inInSafe, isInSafe())) onSafeChanged();
    if (flips(_inSwim, isInSwim())) onSwimChanged();
    if (flips(_inHide, isInHide())) (_inHide ? enterHide : leaveHide).emit();
}

void MapRegionComponent::onSafeChanged() {
    safeRegion.emit();
    if (_so.isMainPlayerType()) _toldSafe.tell(_inInSafe ? "您已进入安全区域" : "您已离开安全区域");
}

void MapRegionComponent::onSwimChanged() {
    if (!_so.isJumpClassfyState()) {
        fitRiderToGround();
    } else if (!_inSwim) {
        // A jump settles the rest when it lands, but nobody swims through the air over dry land.
        checkShowSwim(true);
    }
    // Buffs are hidden in water, also when it is entered in mid-jump.
    _so.setAllBuffVisible(!_inSwim);
    (_inSwim ? enterSwim : leaveSwim).emit();
}

void MapRegionComponent::fitRiderToGround() {
    // A rider in water still counts as mounted in this check. The request below takes the mount
    // down, and the mount's own signal then checks again and shows the swimming body.
    checkShowSwim(true);
    changeMountStateByRegion();
}

void MapRegionComponent::onJumpStartHandler(engine::Vec2 targetPoint) {
    const MapCell landing = groundAt(targetPoint);
    // A jump between like grounds needs no change of mount.
    if (!isDiffMask(landing)) return;
    changeMountStateByTargetRegion(_so.isFlyState(), landing);
    // Raised for any differing landing, sky or a way out of water included, and kept until the
    // jump is complete.
    _isJumpingIntoSwim = true;
}

void MapRegionComponent::onJumpCompleteHandler() {
    fitRiderToGround();
    _isJumpingIntoSwim = false;
}

bool MapRegionComponent::isDiffMask(const MapCell& mask) const {
    // `_mask` is the cell last read, not one looked up at the moment of the jump.
    const auto differs = [&](MapDrawType kind) { return mask.has(kind) != _mask.has(kind); };
    return differs(MAP_DRAW_TYPE_SWIM) || differs(MAP_DRAW_TYPE_SKY) || differs(MAP_DRAW_TYPE_HIGH_SKY);
}

void MapRegionComponent::changeMountStateByTargetRegion(bool immediate, const MapCell& mask) {
    // Water is tested before sky, so a cell marked as both takes the mount down. Plain ground asks
    // for nothing here; the landing does that.
    if (mask.has(MAP_DRAW_TYPE_SWIM)) {
        askForMountState(MountStates::Down, immediate);
    } else if (mask.has(MAP_DRAW_TYPE_HIGH_SKY) || mask.has(MAP_DRAW_TYPE_SKY)) {
        askForMountState(MountStates::Stand, immediate);
    }
}

void MapRegionComponent::askForMountState(MountStates wanted, bool immediate) {
    // The state it already has is not asked for again.
    if (wanted != _so.getMountStatesConsts()) _so.changeMountState(wanted, {}, immediate);
}

void MapRegionComponent::enablePlayerShowSwim(bool show) {
    if (std::exchange(_inShowSwim, show) == show) return;
    const auto ro = _so.getRo();
    // The wish is remembered even without a render object; `onCreateRo` clears it and works it out
    // anew.
    if (!ro) return;
    if (show) {
        // The swimming body is made at the first need and afterwards only hidden, so later swims
        // use it again.
        if (!ro->getParts(Parts::SwimBody)) addSwimBody(*ro, _so.getVo()->getSwinBodyModelID());
        _so.triggerOnlyStateCreateRo();
    }
    ro->setPartVisible(Parts::SwimBody, show);
    for (const Parts part :
         {Parts::Body, Parts::WingLeft, Parts::WingRight, Parts::Weapon, Parts::KnifeLight, Parts::Hair}) {
        // The opposite of the swimming body's setting, so that the two figures are not seen
        // together.
        ro->setPartVisible(part, !show);
    }
}
