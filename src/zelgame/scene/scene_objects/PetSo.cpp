/*
 * Builds a pet's figure and title and redraws whatever its value object reports as changed. The
 * listeners are registered in init, and creation calls several of the same handlers to fill in the
 * first values, so these cope with a missing title. The HP bar takes its colour from the master,
 * which is why the master's PlayerSo also calls updateHpBar when its camp is refreshed. Swimming
 * hides the pet, and the main player's own pet takes no taps.
 */
#include "zelgame/scene/scene_objects/PetSo.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"

namespace {
/// A dead master cannot be attacked, so the colour is worked out again until it stands up.
constexpr double PET_BAR_RECOLOR_DELAY = 1;
}  // namespace

PetSo::PetSo(Shared<PetVo> vo) : BasePetSo(std::move(vo)) {}

Ptr<PetVo> PetSo::getVo() const {
    return voAs<PetVo>();
}

void PetSo::init() {
    BasePetSo::init();
    registerEvents();
}

void PetSo::registerEvents() {
    using namespace ObjectEvent;
    listenToBuffs();
    PetVo& vo = *getVo();
    vo.addEventListener<HpChange>(this, &PetSo::onHpChange);
    vo.addEventListener<ShieldChange>(this, &PetSo::onShieldChange);
    vo.addEventListener<DressIDChange>(this, &PetSo::onDressIDChange);
    vo.addEventListener<PetNameChange>(this, &PetSo::onUpdatePetName);
    vo.addEventListener<PetZhuanshenChange>(this, &PetSo::onUpdatePetName);
    vo.addEventListener<PetAwakenChange>(this, &PetSo::onUpdatePetName);
    vo.addEventListener<PetGodStepChange>(this, &PetSo::onUpdatePetGodStep);
    // Entering and leaving share one handler, because refreshVisible asks for the current area
    // itself.
    getRegionState().enterSwim.connect({this, &PetSo::refreshVisible});
    getRegionState().leaveSwim.connect({this, &PetSo::refreshVisible});
}

void PetSo::createRenderObject(const SceneLayers& layers) {
    BasePetSo::createRenderObject(layers);
    createBodyRenderObject();
    createTitleRenderObject();
    createSwordLightRenderObject();
    initBuff();
    triggerStateCreateRo();
    // The hiding and cloaking views come last, so that they apply to the parts made above.
    refreshInHideView();
    refreshCloakingState();
}

void PetSo::createTitleRenderObject() {
    const auto title = getRo()->createParts<Parts::Title>(BattleConsts::OBJ_TYPE_PET);
    // The title must already exist here, since this and the other handlers find it by looking it
    // up.
    onUpdatePetName();
    title->updateMasterName(getVo()->getMasterName());
    updateHpBar();
    onUpdatePetGodStep();
    onShieldChange();
}

void PetSo::updateHpBar() {
    if (!FigureUtil::titleOf(*this)) return;
    // The main player's pet has a fixed bar image and needs neither a master in the scene nor a
    // timer.
    if (isMainPetType()) return FigureUtil::showHp(*this, BattleConsts::HP_BAR_IMG_GREED);
    const Ptr<ActorSo> master = getMasterSo();
    if (!master) return;
    TimerManager& timers = game().timerManager();
    // Removing the earlier timer keeps at most one check pending, however often this is called.
    timers.removeTimer(_recolorTimer);
    // While the master is dead, the bar is coloured now and again after each second. The first run
    // that finds the master out of the died state sets no new timer, which ends the chain.
    if (master->isDiedState()) _recolorTimer = timers.delayToTime({this, &PetSo::updateHpBar}, PET_BAR_RECOLOR_DELAY);
    FigureUtil::showHp(*this, FigureUtil::hpBarImageOf(*master));
}

void PetSo::onHpChange() {
    // No image is passed, as a change of HP does not alter whose side the pet is on.
    FigureUtil::showHp(*this);
    if (getVo()->isDead()) doDied();
}

void PetSo::onShieldChange() {
    FigureUtil::showShield(*this);
}

void PetSo::onUpdatePetName() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title) return;
    const PetVo& vo = *getVo();
    title->updatePetZhuanShenTitle(vo.getZhuanshenLv());
    title->updateName(vo.getName());
    // The title wants one more than the stored step: step 0 is passed as 1, step 3 as 4.
    title->updatePetAwakenTitle(vo.getAwakenStep() + 1);
}

void PetSo::onUpdatePetGodStep() {
    if (const auto title = FigureUtil::titleOf(*this)) title->updatePetGodTitle(getVo()->getGodStep());
}

void PetSo::onDressIDChange() {
    // With no figure there is nothing to replace; createRenderObject builds the body later anyway.
    if (!getRo()) return;
    createBodyRenderObject();
    triggerStateCreateRo();
}

void PetSo::onTouch(const Event::TouchEvent& event) {
    const bool takesTaps = !isMainPetType() && TapUtil::isExposed(*this);
    if (TapUtil::followTap(*this, event, Parts::Body, takesTaps)) TapUtil::attackOrSelect(*this);
}

void PetSo::refreshVisible() {
    // Water outranks the other conditions, so even the main player's pet vanishes there. On land
    // that pet is shown, while another player's pet depends on isShownToPlayer.
    if (getRo()) getRo()->setAllPartVisible(!getIsInSwimArea() && (isMainPetType() || TapUtil::isShownToPlayer(*this)));
}

bool PetSo::isFlyPet() const {
    return getVo()->isFlyPet();
}
