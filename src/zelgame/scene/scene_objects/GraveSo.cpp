/*
 * Draws the grave and rewrites its countdown about once a second. The time left is worked out anew
 * from the boss's refresh time and the server's clock, so uneven frames cause no drift.
 */
#include "zelgame/scene/scene_objects/GraveSo.h"

#include "core/utils/Time.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/components/render_objects/GraveRo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

namespace {
constexpr engine::Vec2 GRAVE_OFFSET{100, 100};
}

GraveSo::GraveSo(Shared<MonsterVo> vo) : BaseSo(std::move(vo)) {}

Ptr<MonsterVo> GraveSo::getVo() const {
    return voAs<MonsterVo>();
}

void GraveSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    getRo()->createParts<Parts::Grave>()->setOffset(GRAVE_OFFSET);
    // Sets the first text at once; update() would leave the grave without one for up to a second.
    setDownTime();
}

void GraveSo::update(double dt) {
    BaseSo::update(dt);
    _sinceRefresh += dt;
    if (_sinceRefresh < 1) return;
    // The surplus is dropped, so a step of 1.3 gives one refresh and no carry. That only shifts
    // the moment of the next refresh, not the time it shows.
    _sinceRefresh = 0;
    setDownTime();
}

void GraveSo::setDownTime() {
    const auto grave = FigureUtil::partOf<Parts::Grave>(*this);
    const BossFamilyModel& bosses = BossFamilyController::getModel();
    const auto& bossList = bosses.getBossList();
    const auto boss = findIn(bossList, bosses.getBossTidBy(getVo()->getConfigID()));
    // A boss that is not in the list, or is not dead, leaves the text as it is.
    if (!grave || !boss || boss->is_live != BossFamilyConst::BossAliveType::Dead) return;
    const std::int64_t remaining = boss->refresh_time - GameData::get().getServerTime();
    // A refresh time of 1000 at server time 940 shows 60. Once the moment has passed the last text
    // stays, so no negative time appears.
    if (remaining >= 0) grave->refreshTime(Time::getHMSByTime(static_cast<double>(remaining)));
}
