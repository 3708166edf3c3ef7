/*
 * Gives a placed figure its body, name plate and tap handling. The body is a model if the data
 * names one, and an effect otherwise, so a model wins when both ids are set. The direction of an
 * effect body is kept in the object itself, so it outlives the render object and is applied again
 * at each build.
 */
#include "zelgame/scene/scene_objects/DynamicNPCSo.h"

#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"

DynamicNPCSo::DynamicNPCSo(Shared<DynamicNPCVo> vo) : ActorSo(std::move(vo)) {}

Ptr<DynamicNPCVo> DynamicNPCSo::getVo() const {
    return voAs<DynamicNPCVo>();
}

void DynamicNPCSo::createRenderObject(const SceneLayers& layers) {
    ActorSo::createRenderObject(layers);
    createBodyRenderObject();
    getRo()->createParts<Parts::Title>(BattleConsts::OBJ_TYPE_PET)->updateName(getVo()->getName());
    triggerStateCreateRo();
}

void DynamicNPCSo::destroyRenderObject() {
    // The state is told before the base call, while getRo() still gives it a render object to work
    // on.
    if (getRo()) triggerStateDestroyRo();
    ActorSo::destroyRenderObject();
}

void DynamicNPCSo::createBodyRenderObject() {
    if (const int modelId = getVo()->getBodyFrameId(); modelId != 0) {
        FigureUtil::showPart<Parts::Body>(*getRo(), modelId, FigureUtil::offsetOf(modelId));
        return;
    }
    const auto body = FigureUtil::showPart<Parts::EffectBody>(*getRo(), getVo()->getBodyEffectId(), {});
    if (body && _initDir) body->setDir(*_initDir);
}

void DynamicNPCSo::onTouch(const Event::TouchEvent& event) {
    TapUtil::followTap(*this, event);
}

void DynamicNPCSo::setEffectBodyDir(Directions direction) {
    // Stored before the body is looked for, so a call made while there is none takes effect at the
    // next build.
    _initDir = direction;
    if (const auto body = FigureUtil::partOf<Parts::EffectBody>(*this)) body->setDir(direction);
}
