/*
 * Drives a player's figure, mount, name plate and war looks from the value object. Two sets of
 * states run side by side, HeroSo's for actions and _mountStates for riding, and both are started,
 * updated and told about new or vanishing parts here. Handlers that replace parts call
 * triggerStateCreateRo afterwards, so that the current states act on the new parts. Several steps
 * branch on isMainPlayerType, because the main player hides some parts by choice and is revived or
 * interrupted by other rules.
 */
#include "zelgame/scene/scene_objects/PlayerSo.h"

#include "core/base/EventBus.h"
#include "schema/convoy_refresh_config.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/scene_objects/TapUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr double ATTACK_FORWARD_SPEED = 160;
constexpr double CRAZY_ATTACK_FORWARD_SPEED = 320;
constexpr double AIRBORNE_BUFF_HEIGHT = 40;

}  // namespace

PlayerSo::PlayerSo(Shared<PlayerVo> vo) : HeroSo(std::move(vo)) {}

Ptr<PlayerVo> PlayerSo::getVo() const {
    return voAs<PlayerVo>();
}

const PlayerFigure& PlayerSo::getLooks() const {
    return *getVo();
}

void PlayerSo::init() {
    HeroSo::init();
    registerEvents();
}

void PlayerSo::initStates() {
    // The mount states get their defaults first, so a current mount state exists by the time the
    // hero states start.
    _mountStates->initDefaultStates();
    HeroSo::initStates();
}

void PlayerSo::registerEvents() {
    using namespace ObjectEvent;
    _namePlate.watch();
    PlayerVo& vo = *getVo();
    vo.addEventListener<HpChange>(this, &PlayerSo::onHpChange);
    vo.addEventListener<CampChange>(this, &PlayerSo::onCampChanged);
    vo.addEventListener<TitleChange>(this, &PlayerSo::onTitleChange);
    vo.addEventListener<TeamLeaderChange>(this, &PlayerSo::onTitleChange);
    vo.addEventListener<EvilChange>(this, &PlayerSo::updateTitleRenderObject);
    vo.addEventListener<RideChange>(this, &PlayerSo::onRideChange);
    vo.addEventListener<WingChange>(this, &PlayerSo::onWingChange);
    vo.addEventListener<ArmsChange>(this, &PlayerSo::onArmsChange);
    vo.addEventListener<DressIDChange>(this, &PlayerSo::onDressIDChange);
    vo.addEventListener<ConvoyPetChange>(this, &PlayerSo::updateConvoyPet);
    vo.addEventListener<ChangeFigureChange>(this, &PlayerSo::onChangeFigureChange);
    // The flag passed on is whether the change concerns the main player. The base version ignores
    // it, while MainPlayerSo takes it as the wish to animate.
    vo.addEventListener<TankTypeChange>(this,
                                        [this](const TankTypeChange& change) { updateTank(change.isMainPlayer); });
    vo.addEventListener<MoveDataChange>(this, [this] { moveControl().updateSpeed(); });
    EventBus::get().addEventListener<Event::PK_MODEL_CHANGE>(this, &PlayerSo::updateTitleRenderObject);
    getDirState().directionChanged.connect({this, &PlayerSo::updateConvoyPetOffset});
}

void PlayerSo::update(double dt) {
    HeroSo::update(dt);
    // The base update may end in this object's destruction, after which the mount states must not
    // be touched.
    if (!hasDestroy()) _mountStates->update(dt);
}

Ptr<PetSo> PlayerSo::getPetSo() const {
    const std::string& petId = getVo()->getPetId();
    // Having a pet id does not promise that the pet is in the scene, so callers test the result.
    return isNoId(petId) ? nullptr : SceneController::getActorSo(petId).as<PetSo>();
}

// The figure.

void PlayerSo::createRenderObject(const SceneLayers& layers) {
    HeroSo::createRenderObject(layers);
    // The stored ride state counts only while there is a mount; without one the player starts
    // dismounted, whatever is stored.
    const auto rideState = getHasRide() ? static_cast<MountStates>(getVo()->getRideState()) : MountStates::Down;
    // Forced and instant, so that a player who comes into view is not seen mounting. It precedes
    // createFigure, which then builds the figure with the mount state settled.
    _mountStates->changeStateForce(rideState, {.instant = true});
    createFigure();
    updateTitleRenderObject();
    if (isInWarLooks()) faceAsWarCamp();
    _namePlate.showBossOwnTag();
    _namePlate.showConvoyRobTag();
    if (getVo()->getConvoyPetLv() > 0) updateConvoyPet();
    updateTank(false);
    initBuff();
    // Other players take up their state and any special direction of the map here; this block
    // leaves the main player's alone.
    if (!isMainPlayerType()) {
        triggerStateCreateRo();
        initDirState();
    }
    refreshInHideView();
    refreshCloakingState();
}

void PlayerSo::triggerStateCreateRo() {
    // Some handlers, such as onWingChange, call this without looking for a figure, so the check
    // belongs here.
    if (!getRo()) return;
    HeroSo::triggerStateCreateRo();
    _mountStates->getCurState()->onCreateRo();
}

void PlayerSo::triggerStateDestroyRo() {
    // The reverse of the creation order: the mount state lets go first, then the hero's.
    _mountStates->getCurState()->onDestroyRo();
    HeroSo::triggerStateDestroyRo();
}

void PlayerSo::initDirState() {
    if (const auto direction = MapTypeUtil::getSpecialMapDir(getPosition())) setDirState(*direction, true);
}

void PlayerSo::refreshVisible() {
    if (getRo()) getRo()->setAllPartVisible(TapUtil::isShownToPlayer(*this));
}

bool PlayerSo::checkCanTouchCondition() const {
    return !isMainPlayerType() && TapUtil::isExposed(*this);
}

bool PlayerSo::areWingsShown() const {
    // isExamineCreateView hides the wings of every player, whereas the setting to hide wings
    // affects only the main player's own.
    return !GameData::get().isExamineCreateView() && !(isMainPlayerType() && getVo()->getIsHideWing());
}

void PlayerSo::onPartDownloaded() {
    // Parts may arrive after the mount state was chosen, so it is chosen again from the value
    // object.
    if (getHasRide()) _mountStates->changeState(getVo()->getIsRide());
}

void PlayerSo::onRideChange() {
    updateRideRenderObject();
    // Swapping the mount breaks off an attack in progress. The cast relies on isMainPlayerType
    // being true only for a MainPlayerSo; a different class that answered true would make it
    // undefined behaviour.
    if (isMainPlayerType() && isAttackState()) static_cast<MainPlayerSo*>(this)->doForceIdle();
    if (getHasRide()) {
        changeMountState(MountStates::Up, {}, true);
    } else if (!getIsRideDown()) {
        // Losing the mount puts the player down at once, without an animation, and is skipped if
        // the player is down already.
        _mountStates->changeStateForce(MountStates::Down, {.instant = true});
    }
}

void PlayerSo::onWingChange() {
    if (!areWingsShown()) return;
    updateWingRenderObject();
    triggerStateCreateRo();
}

void PlayerSo::onArmsChange() {
    const PlayerVo& vo = *getVo();
    // Tested first, so that losing the weapon empties the hand even during a convoy or with
    // weapons hidden.
    if (vo.getWeaponModelId() == 0) return showInHand(0);
    // During a convoy the hand may hold the box, which a new weapon must not push out.
    // updateConvoyPet puts the current weapon back once the convoy is over.
    if (vo.getConvoyPetLv() != 0 || (isMainPlayerType() && vo.getIsHideWeapon())) return;
    updateWeaponRenderObject();
    triggerStateCreateRo();
}

void PlayerSo::onDressIDChange() {
    if (!getRo()) return;
    FigureUtil::showPart<Parts::Body>(*getRo(), getVo()->getBodyModelId(), getBodyOffset());
    updateHairRenderObject();
    triggerStateCreateRo();
}

void PlayerSo::onChangeFigureChange() {
    if (const auto buffs = FigureUtil::partOf<Parts::Buff>(*this)) buffs->rePosAllEffect();
}

void PlayerSo::updateConvoyPet() {
    const auto ro = getRo();
    if (!ro) return;
    const PlayerVo& vo = *getVo();
    const int level = vo.getConvoyPetLv();
    const auto row = level > 0 ? ConfigManager::getConvoyRefreshConfig(level) : nullptr;
    const int model = row ? vo.getConvoyPetModelId() : 0;
    // The model is tested before the row is read: it can differ from 0 only if a row was found, so
    // the row is not dereferenced when null.
    const bool isBox = model != 0 && row->is_box == 1;

    // Model 0 asks for no escorted figure. With model 700 and is_box 1, no figure walks along and
    // 700 goes into the hand; without is_box, 700 walks along and the hand keeps the weapon. Level
    // 0 gives model 0, which clears the figure and restores the weapon.
    const auto escorted = FigureUtil::showPart<Parts::ConvoyPet>(*ro, isBox ? 0 : model, {}, nullptr, Parts::ConvoyPet);
    if (escorted) escorted->setVisible(!vo.isChangeFigure());
    updateConvoyPetOffset();
    // A box is carried in the weapon's place, which the weapon takes back afterwards.
    showInHand(isBox ? model : vo.getWeaponModelId());
    triggerStateCreateRo();
    if (const auto title = FigureUtil::titleOf(*this)) title->updateConvoyIcon(level);
}

// The offset depends on the facing, so this runs at each change of direction as well as after the
// convoy figure is replaced.
void PlayerSo::updateConvoyPetOffset() {
    if (const auto escorted = FigureUtil::partOf<Parts::ConvoyPet>(*this)) {
        escorted->setOffset(ConvoyConst::ConvoyPetOffset.valueOr(getDirStateConst()));
    }
}

void PlayerSo::updateTank(bool) {
    // The tank alters the figure only on the area war map; elsewhere nothing is rebuilt.
    if (getRo() && MapTypeUtil::isInAreaWarMap()) rebuildFigure();
}

void PlayerSo::rebuildFigure() {
    createBodyRenderObject();
    updateHairRenderObject();
    updateWeaponRenderObject();
    updateWingRenderObject();
    // Goes through the full ride handler, so rebuilding the main player during an attack also ends
    // that attack.
    onRideChange();
    triggerStateCreateRo();
}

// The name plate.

void PlayerSo::updateTitleRenderObject() {
    if (!FigureUtil::titleOf(*this)) return;
    _namePlate.showNames();
    onTitleChange();
    onCampChange();
    _namePlate.showBadges();
}

void PlayerSo::updateHpBar() {
    if (!FigureUtil::titleOf(*this) || getVo()->getShowInUI()) return;
    // The player's own bar is recognised by id and has a fixed image; for others the image is
    // worked out.
    const bool isOwn = getId() == MainPlayData::get().id;
    FigureUtil::showHp(*this, isOwn ? BattleConsts::HP_BAR_IMG_GREED : FigureUtil::hpBarImageOf(*this));
}

void PlayerSo::updatePetHpBar() const {
    if (isMainPlayerType()) return;
    if (const auto pet = getPetSo()) pet->updateHpBar();
}

void PlayerSo::onHpChange() {
    FigureUtil::showHp(*this);
    if (getVo()->isDead()) {
        doDied();
    } else if (isDiedState() && isMainPlayerType() && !MainPlayData::get().getServerIsDied()) {
        doRelive();
    }
}

// Runs at each refresh of the title as well as at a real change of camp, so the event fired for
// the main player does not prove that the camp differs.
void PlayerSo::onCampChange() {
    updateHpBar();
    updatePetHpBar();
    if (isMainPlayerType()) fireGlobalEvent(Event::MainPlayerCampChange{});
}

void PlayerSo::onCampChanged() {
    onCampChange();
    if (!isInWarLooks()) return;
    // Each camp of the territory war has its own mount and wings. Only a new camp changes them: a refreshed name plate
    // would break off the main player's blow, drop his target and turn him about.
    onRideChange();
    onWingChange();
    faceAsWarCamp();
}

bool PlayerSo::isInWarLooks() const {
    return MapTypeUtil::isInAreaWarMap() && !getVo()->getShowInUI();
}

void PlayerSo::faceAsWarCamp() {
    switch (getVo()->getCamp()) {
        case AreaWarConst::Camp::One: return setDirState(Directions::RightDown, true);
        case AreaWarConst::Camp::Other: return setDirState(Directions::LeftUp, true);
        default: return setDirState(Directions::Down, true);
    }
}

// Riding and fighting.

bool PlayerSo::getHasRide() const {
    return getVo()->getRide() > 0;
}

bool PlayerSo::isFlyHorse() const {
    return getVo()->getIsFlyRideModel();
}

double PlayerSo::getCurHorseActionTotalTime() const {
    // Only a rush has a mount action with a length of its own; in other states the time is 0.
    return isRushState() ? BattleConsts::ROLE_FAST_MOVE_HORSE_PLAY_TIME : 0;
}

void PlayerSo::updateRoPostionByJumpState() {
    if (const auto buffs = FigureUtil::partOf<Parts::Buff>(*this)) {
        // Raises the buffs by 40 in the air and sets them back to 0 otherwise, so it has to run
        // after leaving a jump or flight as well as on entering one.
        buffs->setPosition(0, isJumpState() || isFlyState() ? AIRBORNE_BUFF_HEIGHT : 0);
    }
}

void PlayerSo::setHorseOpacity(int opacity) {
    if (!getRo()) return;
    // The mount is drawn as two parts, one behind and one in front, which must fade together.
    getRo()->setPartOpacity(Parts::HorseBack, opacity);
    getRo()->setPartOpacity(Parts::HorseFront, opacity);
}

void PlayerSo::checkChangeSwordLight() {
    const auto light = FigureUtil::partOf<Parts::SwordLight>(*this);
    // Only the light of a standing player is made anew; a light of another type is left as it is.
    if (light && light->getType() == KnifeLightType::PlayerStand) createSwordLightRenderObject();
}

std::optional<double> PlayerSo::getAttackForwardSpeed() const {
    return getIsInCrazyBuff() ? CRAZY_ATTACK_FORWARD_SPEED : ATTACK_FORWARD_SPEED;
}

bool PlayerSo::getIsInCrazyBuff() const {
    return getVo()->getIsInCrazyBuff();
}

engine::Vec2 PlayerSo::getCurFirePoint() const {
    // The point follows the tank's model and the current facing, not the body's model.
    return FigureUtil::firePointOf(getVo()->getTankModelId(), getDirStateConst());
}
