/*
 * Shows a smashable object from its monster value object and turns a finished tap into an attack.
 * Init sets up the watch for its death, whether or not it is drawn.
 */
#include "zelgame/scene/scene_objects/ThingSo.h"

#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"

ThingSo::ThingSo(Shared<MonsterVo> vo) : ActorSo(std::move(vo)) {}

Ptr<MonsterVo> ThingSo::getVo() const {
    return voAs<MonsterVo>();
}

void ThingSo::init() {
    ActorSo::init();
    MonsterUtil::watchForDeath(*this, *getVo());
}

void ThingSo::createRenderObject(const SceneLayers& layers) {
    ActorSo::createRenderObject(layers);
    if (const auto body = MonsterUtil::showBody(*getRo(), *getVo())) {
        // The check rect is fitted only once the Stand action has loaded.
        body->addLoadedCallback({*getRo(), [this] { MonsterUtil::fitCheckRect(*getRo(), *getVo()); }}, Actions::Stand);
    }
    setDirState(getVo()->getInitDir(), true);
    triggerStateCreateRo();
}

void ThingSo::destroyRenderObject() {
    // The state's parts go while the render object still exists; without one there is nothing to
    // take down.
    if (getRo()) triggerStateDestroyRo();
    ActorSo::destroyRenderObject();
}

void ThingSo::onTouch(const Event::TouchEvent& event) {
    if (TapUtil::followTap(*this, event)) TapUtil::selectAndAttack(*this);
}

engine::Rect ThingSo::getLocalBoundingBox() const {
    return FigureUtil::touchBoxOf(*this);
}
