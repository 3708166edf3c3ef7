/*
 * Draws a monster with a name board and, while the main player is in reach, sends its id to the
 * server at intervals. The lookout and a countdown in update together limit how often that
 * happens.
 */
#include "zelgame/scene/scene_objects/TouchMonsterSo.h"

#include "core/net/Net.h"
#include "protocol/MapProtocol.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterUtil.h"

namespace {

/// Beyond its volume.
constexpr double TOUCH_MONSTER_REACH = 50;
constexpr double TOUCH_REPEAT_TIME = 0.6;

}  // namespace

TouchMonsterSo::TouchMonsterSo(Shared<MonsterVo> vo) : ActorSo(std::move(vo)) {}

Ptr<MonsterVo> TouchMonsterSo::getVo() const {
    return voAs<MonsterVo>();
}

void TouchMonsterSo::init() {
    ActorSo::init();
    MonsterUtil::watchForDeath(*this, *getVo());
}

void TouchMonsterSo::createRenderObject(const SceneLayers& layers) {
    ActorSo::createRenderObject(layers);
    MonsterUtil::showBody(*getRo(), *getVo());
    getRo()->setCheckRect({});
    FigureUtil::createNameBoard(*this, BattleConsts::OBJ_TYPE_TOUCHMONSTER, getVo()->getName());
    triggerStateCreateRo();
}

void TouchMonsterSo::destroyRenderObject() {
    if (getRo()) triggerStateDestroyRo();
    ActorSo::destroyRenderObject();
}

void TouchMonsterSo::update(double dt) {
    _remainderTriggerTime -= dt;
    // The lookout is asked first so that it gets every dt, even during the pause.
    if (!_lookout.isDue(dt) || _remainderTriggerTime > 0) return;
    if (!isMainPlayerWithin(*this, getVolume() + TOUCH_MONSTER_REACH)) return;
    sendNetMsg(CS_MAP_TOUCH_MONSTER{.id = getId()});
    // With a dt of 0.25 the rest falls to 0.35, 0.1 and -0.15, so the third update is the first
    // that may send again. Out of reach it keeps falling, and a returning player is reported at
    // the next due test.
    _remainderTriggerTime = TOUCH_REPEAT_TIME;
}
