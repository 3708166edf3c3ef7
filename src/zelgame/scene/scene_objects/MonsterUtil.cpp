/*
 * Holds the steps shared by objects backed by a MonsterVo: showing the body, sizing the tap box
 * and passing a death on to the scene model. showBody goes first, as fitCheckRect may have to
 * measure the body.
 */
#include "zelgame/scene/scene_objects/MonsterUtil.h"

#include "schema/frame.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

namespace MonsterUtil {

Ptr<BodyRo> showBody(RenderObjectsComponent& ro, const MonsterVo& vo) {
    const auto body = FigureUtil::showPart<Parts::Body>(ro, vo.getModelId(), {});
    if (!body) return nullptr;
    ro.setOffsetScale(static_cast<float>(vo.getBodyScale()));
    body->setPosition(FigureUtil::offsetOf(vo.getModelId()));
    return body;
}

void fitCheckRect(RenderObjectsComponent& ro, const MonsterVo& vo) {
    const auto row = ConfigManager::getResFrameConfig(vo.getModelId());
    // A width of 0 means that the row gives no box, so the standing body is measured instead. With
    // neither a row's box nor a body, the old box stays.
    if (row && row->boundingbox.width != 0) {
        ro.setCheckRect(FigureUtil::standingBox(row->boundingbox));
    } else if (const auto body = ro.getParts<Parts::Body>()) {
        ro.setCheckRect(FigureUtil::centeredOn(body->getPosition(), FigureUtil::touchSizeOf(*body, Actions::Stand)));
    }
}

void reportDeath(const MonsterVo& vo) {
    if (vo.isDead()) SceneController::getModel().dieMonster(vo.getId());
}

void watchForDeath(BaseSo& so, MonsterVo& vo) {
    // The value object is captured by reference, which holds because it is the one that fires the
    // event.
    vo.addEventListener<ObjectEvent::HpChange>(&so, [&vo] { reportDeath(vo); });
}

}  // namespace MonsterUtil
