/*
 * Adds what the main player's own pet has beyond other pets: an AI component, ripples in shallow
 * water, an effect for the god step and an event when its HP changes. initStates() creates the AI
 * component, and the methods that use it do not check for it, so it must run before them. The god
 * effect hangs on the render object's node but is owned here, so this class has to drop it and
 * build it again.
 */
#include "zelgame/scene/scene_objects/MainPetSo.h"

#include "core/base/EventBus.h"
#include "core/sdk/Sdk.h"
#include "schema/pet_cfg.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/PetAIComponent.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

constexpr double PET_RIPPLE_SPACING = 1.5 * BattleConsts::SHOAL_EFFECT_LEN;

// False without a player, for one already destroyed and for one that swims; showInScene() and
// showOutScene() then ignore the call.
bool isMainPlayerOnLand() {
    const auto player = SceneController::getMainPlayerSo();
    return player && !player->hasDestroy() && !player->getIsInSwimArea();
}

}  // namespace

MainPetSo::MainPetSo(Shared<PetVo> vo) : PetSo(std::move(vo)), _ripples(PET_RIPPLE_SPACING) {}

MainPetSo::~MainPetSo() = default;

void MainPetSo::initStates() {
    PetSo::initStates();
    _petAIStates = std::make_unique<PetAIComponent>(*this);
}

void MainPetSo::onDestroy() {
    // The component was built with a reference to this pet, so it is retired before the base class
    // takes the pet apart.
    _petAIStates->retire();
    PetSo::onDestroy();
}

void MainPetSo::update(double dt) {
    PetSo::update(dt);
    _petAIStates->onUpdate(dt);
}

void MainPetSo::createRenderObject(const SceneLayers& layers) {
    PetSo::createRenderObject(layers);
    // Taps go through it to the map.
    getRo()->setCheckRect({});
    const auto body = getRo()->getParts(Parts::Body);
    if (body && !Sdk::get().isIos) body->setReservedForRemove(true);
}

void MainPetSo::destroyRenderObject() {
    // Dropped before the node it hangs on goes. Clearing the pointer also matters, because
    // updateGodEffect() builds nothing while it is set.
    _godEffect = nullptr;
    PetSo::destroyRenderObject();
}

void MainPetSo::onHpChange() {
    PetSo::onHpChange();
    fireGlobalEvent(Event::MainPetHPChange{getVo()});
}

void MainPetSo::onUpdatePetGodStep() {
    PetSo::onUpdatePetGodStep();
    updateGodEffect();
}

void MainPetSo::updateGodEffect() {
    if (getVo()->getGodStep() != PetConst::GOD_PET_STATE::GodPet) {
        _godEffect = nullptr;
        return;
    }
    const auto row = ConfigManager::getPetDressTransferWeaponType(getVo()->getBodyModelId());
    // An effect that already exists is kept, so repeated calls do not stack copies. A value of 0
    // in the row means that the model has no effect.
    if (_godEffect || !getRo() || !row || row->god_effect_scene == 0) return;
    _godEffect = makeRo<EffectAnimationRo>(row->god_effect_scene);
    if (!_godEffect) return;
    _godEffect->setParent(getRo()->getNode(), 0);
    _godEffect->setPosition(getBodyOffset());
    _godEffect->playAnimation(Directions::Up, true);
}

std::string MainPetSo::getRushTargetId() const {
    const auto player = SceneController::getMainPlayerSo();
    return player ? player->getRushTargetId() : "";
}

void MainPetSo::updateMoveSceneEffect(MoveType) {
    // A pet leaves ripples only while it moves or rushes through a shoal; where swim area and
    // shoal overlap it leaves none.
    if ((!isMoveState() && !isRushState()) || !getIsInShoalArea() || getIsInSwimArea()) return;
    // Both effects share one trail, so changing from a walk to a rush does not bring the next
    // ripple any sooner.
    _ripples.leave(isRushState() ? BattleConsts::SHOAL_FAST_EFFECT_ID : BattleConsts::SHOAL_MOVE_EFFECT_ID,
                   getPosition());
}

void MainPetSo::showInScene(std::optional<double> sleepTime) {
    if (isMainPlayerOnLand()) _petAIStates->doFlyShow(sleepTime);
}

void MainPetSo::showOutScene() {
    // The pet is not removed here; the AI component is only told to fly it out.
    if (isMainPlayerOnLand()) _petAIStates->doFlyHide();
}
