/*
 * Shows a buff lying in the scene and requests it for the main player. A periodic distance test
 * and a finished tap both lead to requestBuff(), where one flag lets only the first through until
 * onOutOfReach() clears it.
 */
#include "zelgame/scene/scene_objects/CollectBuffSo.h"

#include "core/utils/Lang.h"
#include "params/sceneObjects.h"
#include "texts/common.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/scene/model/vo/CollectBuffVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

namespace {
constexpr auto PICKUP_NAMES = constMap<int, int>({{5001, text::BuffPickupFirst}, {5002, text::BuffPickupSecond}});
}

CollectBuffSo::CollectBuffSo(Shared<CollectBuffVo> vo)
    : BaseSo(std::move(vo)), _distance(ConfigManager::getSystemParam(param::BuffPickupReach)) {}

Ptr<CollectBuffVo> CollectBuffSo::getVo() const {
    return voAs<CollectBuffVo>();
}

void CollectBuffSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    getRo()->createParts<Parts::EffectBody>(getVo()->getConfigId());
    // The tap square is centred on the buff, so with a reach of 100 it extends 50 to each side.
    getRo()->setCheckRect(FigureUtil::centeredOn({}, {_distance, _distance}));
    // A buff id that is not in the table still gets a name board, with an empty name.
    const auto nameId = PICKUP_NAMES.find(getVo()->getBuffId());
    FigureUtil::createNameBoard(*this, BattleConsts::OBJ_TYPE_COLLECT_BUFF, nameId ? lang(*nameId) : "");
}

void CollectBuffSo::update(double dt) {
    // The base update is not called, so this class does not refresh position or draw order each
    // frame. The distance is measured only when the lookout is due.
    if (_lookout.isDue(dt) && isMainPlayerWithin(*this, _distance)) requestBuff();
}

void CollectBuffSo::onTouch(const Event::TouchEvent& event) {
    if (getRo() && event.etype == Event::Touch_ended) requestBuff();
}

void CollectBuffSo::requestBuff() {
    // exchange sets the flag and returns its old value, so the first call goes on and later ones
    // stop here.
    if (std::exchange(_activityBuff, true)) return;
    DupMainController::get().requestActivityDupBuff(getVo()->getBuffId(), toInt(getPosition().x),
                                                    toInt(getPosition().y));
}
