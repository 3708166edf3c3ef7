/*
 * Draws a pet that can start on the topmost layer and later move down to the map's normal one, and
 * leaves its behaviour to an AI component. init() creates that component; update(), attackOnce(),
 * startToFollow() and onDestroy() use it without a check, so init() has to come first.
 */
#include "zelgame/scene/scene_objects/DynamicPetSo.h"

#include "zelgame/scene/components/DynamicPetAIComponent.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

DynamicPetSo::DynamicPetSo(Shared<DynamicPetVo> vo) : BasePetSo(vo), _topMostAnim(vo->isInitTopMost()) {}

DynamicPetSo::~DynamicPetSo() = default;

Ptr<DynamicPetVo> DynamicPetSo::getVo() const {
    return voAs<DynamicPetVo>();
}

void DynamicPetSo::init() {
    BasePetSo::init();
    _petAIStates = std::make_unique<DynamicPetAIComponent>(*this);
}

void DynamicPetSo::onDestroy() {
    _petAIStates->retire();
    BasePetSo::onDestroy();
}

void DynamicPetSo::update(double dt) {
    BasePetSo::update(dt);
    _petAIStates->onUpdate(dt);
}

void DynamicPetSo::createRenderObject(const SceneLayers& layers) {
    // Remembered even when the topmost layer is chosen below, because switchToNormalParent() needs
    // it later.
    _normalParent = layers.parent;
    BasePetSo::createRenderObject({.parent = _topMostAnim ? layers.topMost : layers.parent});
    createBodyRenderObject();
    createTitleRenderObject();
    createSwordLightRenderObject();
    triggerStateCreateRo();
}

void DynamicPetSo::createTitleRenderObject() {
    const auto title = getRo()->createParts<Parts::Title>(BattleConsts::OBJ_TYPE_PET);
    title->updateName(getVo()->getName());
    title->updateMasterName(getVo()->getMasterName());
    // The HP bar is set only while the master is in the scene. It takes the master's friend or foe
    // colour in the one map and is blue in all others.
    if (const auto master = getMasterSo()) {
        FigureUtil::showHp(
            *this, MapTypeUtil::isInHuaShan() ? FigureUtil::hpBarImageOf(*master) : BattleConsts::HP_BAR_IMG_BLUE);
    }
}

void DynamicPetSo::switchToNormalParent() {
    // The flag is cleared even without a render object, so the next build goes straight to the
    // normal layer. A second call does nothing.
    if (!std::exchange(_topMostAnim, false) || !getRo()) return;
    getRo()->setParent(_normalParent);
    triggerStateCreateRo();
}

void DynamicPetSo::attackOnce(Ptr<ActorSo> target) {
    _petAIStates->attackOnce(target);
}

void DynamicPetSo::startToFollow() {
    if (_petAIStates->isIdleState()) _petAIStates->doFollow();
}
