/*
 * Shows a robot as a mounted figure with title, HP bar and buffs, all read from its value object.
 * At init it only subscribes to HP changes; the parts appear in createRenderObject, which ends by
 * lifting them to the ride height. After that each HP change refreshes the bar and goes on to the
 * death report.
 */
#include "zelgame/scene/scene_objects/RobotSo.h"

#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterUtil.h"

RobotSo::RobotSo(Shared<RobotVo> vo) : HeroSo(std::move(vo)) {}

Ptr<RobotVo> RobotSo::getVo() const {
    return voAs<RobotVo>();
}

const PlayerFigure& RobotSo::getLooks() const {
    return *getVo();
}

void RobotSo::init() {
    HeroSo::init();
    getVo()->addEventListener<ObjectEvent::HpChange>(this, &RobotSo::onHpChange);
}

void RobotSo::createRenderObject(const SceneLayers& layers) {
    HeroSo::createRenderObject(layers);
    createFigure();
    initBuff();
    updateTitleRenderObject();
    triggerStateCreateRo();
    // Comes after the figure and buffs are set up, since the override moves the buff part only if
    // it already exists.
    updateRenderPartPositionByMount(FigureUtil::ridingAt(getMountStandHeight()));
}

void RobotSo::updateTitleRenderObject() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title) return;
    const RobotVo& vo = *getVo();
    title->updateName(vo.getName());
    if (!isNoId(vo.getGuildID())) title->updateGuildName(vo.getGuildName(), 0);
    onTitleChange();
    updateHpBar();
}

void RobotSo::updateHpBar() {
    using namespace BattleConsts;
    const MainPlayData& player = MainPlayData::get();
    const auto side = getVo()->getCamp() == player.camp ? HP_BAR_IMG_BLUE : HP_BAR_IMG_RED;
    // The main player's own id outranks the camp. Any other id gets blue in the player's camp and
    // red outside it.
    FigureUtil::showHp(*this, getId() == player.id ? HP_BAR_IMG_GREED : side);
}

void RobotSo::updateRenderPartPositionByMount(const MountPlacement& placement) {
    HeroSo::updateRenderPartPositionByMount(placement);
    if (const auto buffs = FigureUtil::partOf<Parts::Buff>(*this)) {
        buffs->setPosition(0, placement.buffY);
        buffs->rePosAllEffect();
    }
}

void RobotSo::onAddBuff(const BuffVo& buff) {
    BuffVo timeless = buff;
    // Changed on a copy, so the caller's buff keeps its activeTime and only the base class sees 0.
    timeless.activeTime = 0;
    HeroSo::onAddBuff(timeless);
}

double RobotSo::getMountStandHeight() const {
    return getVo()->getRideUpHeight();
}

void RobotSo::onHpChange() {
    FigureUtil::showHp(*this);
    MonsterUtil::reportDeath(*getVo());
}
