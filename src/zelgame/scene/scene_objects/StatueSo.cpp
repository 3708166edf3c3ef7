/*
 * Builds a still, mounted figure from the model ids in its value object, then adds the name and
 * title and lifts the rider. Nothing here listens for changes, so new values show only when the
 * render object is created again.
 */
#include "zelgame/scene/scene_objects/StatueSo.h"

#include "zelgame/scene/model/vo/StatueVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

StatueSo::StatueSo(Shared<StatueVo> vo) : BaseSo(std::move(vo)) {}

Ptr<StatueVo> StatueSo::getVo() const {
    return voAs<StatueVo>();
}

void StatueSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    createFigure();
    createTitleRenderObject();
    // Comes last, when the parts that it may have to move are there.
    FigureUtil::liftRider(*getRo(), FigureUtil::ridingAt(getVo()->getRideUpHeight()));
}

void StatueSo::createFigure() {
    RenderObjectsComponent& ro = *getRo();
    const StatueVo& vo = *getVo();
    // The body's offset serves each part, so that they stay aligned.
    const engine::Vec2 offset = FigureUtil::offsetOf(vo.getBodyModelId());
    FigureUtil::showPart<Parts::Body>(ro, vo.getBodyModelId(), offset);
    FigureUtil::showPart<Parts::Hair>(ro, vo.getHairModelId(), offset);
    FigureUtil::showHorse(ro, vo.getRideModelId(), offset);
    FigureUtil::showWings(ro, vo.getWingModelLeftId(), vo.getWingModelRightId(), offset);
    FigureUtil::showPart<Parts::Weapon>(ro, vo.getArmsModelId(), offset);
    ro.playAnimation({.action = Actions::RideStand, .direction = Directions::RightDown});
}

void StatueSo::createTitleRenderObject() {
    const auto title = getRo()->createParts<Parts::Title>();
    title->updateName(getVo()->getStatueName());
    const std::vector<int>& titles = getVo()->getTitleList();
    // Only the last entry counts: {5, 0} shows no title, although 5 is in the list.
    if (!titles.empty() && titles.back() > 0) title->updateTitle(titles.back());
}
