/*
 * Turns a monster's value object into a figure on the map and keeps the two in step. init
 * subscribes to HP, config and camp changes; createRenderObject then builds the body, the shadow
 * and the title, while the tap box waits until the body has loaded. A title exists only when
 * something has to be shown on it, so the handlers look it up each time and skip it when absent. A
 * tap selects and attacks, and a change that leaves no HP is reported to the scene model.
 */
#include "zelgame/scene/scene_objects/MonsterSo.h"

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Random.h"
#include "schema/monster.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MonsterUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr double MONSTER_CHAT_CHANCE = 0.04;
constexpr double MONSTER_CHAT_DELAY = 1;
constexpr double MONSTER_CHAT_TIME = 2;

struct NewMonsters : PerRun<NewMonsters> {
    bool InitVisible = true;
};

}  // namespace

// Sets only the flag that init reads, so monsters already in the scene keep their visibility until
// something else changes it.
void MonsterSo::setInitVisible(bool visible) {
    NewMonsters::get().InitVisible = visible;
}

MonsterSo::MonsterSo(Shared<MonsterVo> vo) : ActorSo(std::move(vo)) {}

Ptr<MonsterVo> MonsterSo::getVo() const {
    return voAs<MonsterVo>();
}

void MonsterSo::init() {
    ActorSo::init();
    listenToBuffs();
    MonsterVo& vo = *getVo();
    vo.addEventListener<ObjectEvent::HpChange>(this, &MonsterSo::onHpChange);
    vo.addEventListener<ObjectEvent::ConfigChange>(this, &MonsterSo::onConfigChange);
    vo.addEventListener<ObjectEvent::CampChange>(this, &MonsterSo::onCampChange);
    setVisible(NewMonsters::get().InitVisible);
}

void MonsterSo::createRenderObject(const SceneLayers& layers) {
    ActorSo::createRenderObject(layers);
    const MonsterVo& vo = *getVo();
    // The tap box and the title's height depend on the size of the body, which is known only after
    // loading, so onBodyLoaded sets both. A model that yields no body gets no callback.
    if (const auto body = MonsterUtil::showBody(*getRo(), vo)) {
        body->addLoadedCallback({this, &MonsterSo::onBodyLoaded}, Actions::Stand);
    }
    if (vo.isShowShadow()) getRo()->createParts<Parts::Shadow>();
    triggerStateCreateRo();

    // Drawn before the title is made, because a monster that shows neither name nor HP still gets
    // a title if it is going to chat.
    const bool willChat = drawWillChat();
    if (vo.isShowHp() || vo.isShowName() || willChat || vo.getConfig()->title > 0) createTitleRenderObject();
    initBuff();
    if (isIdleState()) setDirState(vo.getInitDir());
    if (willChat) {
        // The text is looked up now and kept in the callback; it appears after 1 second and stays
        // for 2.
        const auto chat = [this, line = lang(vo.getDialogLangID())] { showDialogInTime(line, MONSTER_CHAT_TIME); };
        game().timerManager().delayToTime({this, chat}, MONSTER_CHAT_DELAY);
    }
    // An empty box keeps taps away while the body loads. onBodyLoaded fits a real box and then
    // empties it again for the same reason.
    if (isGoddess()) getRo()->setCheckRect({});
}

void MonsterSo::destroyRenderObject() {
    // The states let go of their parts while these still exist, so this has to come before the
    // base class destroys them.
    if (getRo()) triggerStateDestroyRo();
    ActorSo::destroyRenderObject();
}

void MonsterSo::onBodyLoaded() {
    if (!getRo()) return;
    MonsterUtil::fitCheckRect(*getRo(), *getVo());
    // Kept before the box may be emptied below; getLocalBoundingBox falls back on it for allies.
    _bodyBox = getRo()->getCheckRect();
    const int ownCamp = MainPlayData::get().camp;
    // Camp 0 counts as no camp: a player and a monster that both have 0 are not allies, and the
    // monster stays tappable. If both have 2, the box is emptied.
    if (isGoddess() || (ownCamp > 0 && ownCamp == getVo()->getCamp())) getRo()->setCheckRect({});
    if (const auto title = FigureUtil::titleOf(*this)) title->updatePosition();
}

bool MonsterSo::drawWillChat() {
    // The exchange sets the flag and returns its old value, so only the first call can win the
    // draw. A monster whose figure is destroyed and built again does not chat a second time.
    const bool isFirstTime = !std::exchange(_hasBeenDrawn, true);
    return isFirstTime && getVo()->getDialogLangID() != 0 && game().random().chance(MONSTER_CHAT_CHANCE);
}

void MonsterSo::createTitleRenderObject() {
    const auto title = getRo()->createParts<Parts::Title>(BattleConsts::OBJ_TYPE_MONSTER);
    showName();
    if (getVo()->isShowHp()) updateHpBarColor();
    if (const int titleId = getVo()->getConfig()->title; titleId > 0) title->updateTitle(titleId);
}

void MonsterSo::showName() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title || !getVo()->isShowName()) return;
    title->updateName(getVo()->getName());
    title->updateCampColor(getVo()->getCamp());
}

void MonsterSo::updateHpBarColor() {
    using namespace BattleConsts;
    const int camp = getVo()->getCamp();
    // Red stands outside the area war and for hostile camps. The player's own camp is tested last,
    // so blue wins over yellow if both tests hold.
    std::string_view image = HP_BAR_IMG_RED;
    if (MapTypeUtil::isInAreaWarMap()) {
        if (camp == AreaWarConst::Camp::Neutral) image = HP_BAR_IMG_YELLOW;
        if (camp == AreaWarController::get().getMainPlayerCamp()) image = HP_BAR_IMG_BLUE;
    }
    FigureUtil::showHp(*this, image);
}

void MonsterSo::onHpChange() {
    if (getVo()->isShowHp()) FigureUtil::showHp(*this);
    MonsterUtil::reportDeath(*getVo());
}

void MonsterSo::onConfigChange() {
    if (!getRo()) return;
    showName();
    MonsterUtil::showBody(*getRo(), *getVo());
    // The current state is told again, since the body it was acting on may have been replaced.
    triggerStateCreateRo();
}

void MonsterSo::onCampChange() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title) return;
    title->updateCampColor(getVo()->getCamp(), getObjType());
    // Outside the area war the bar's colour does not depend on the camp, so only the name is
    // recoloured there.
    if (MapTypeUtil::isInAreaWarMap()) updateHpBarColor();
}

void MonsterSo::onTouch(const Event::TouchEvent& event) {
    if (TapUtil::followTap(*this, event, Parts::Body, !isGoddess())) TapUtil::selectAndAttack(*this);
}

engine::Rect MonsterSo::getLocalBoundingBox() const {
    if (isGoddess()) return ActorSo::getLocalBoundingBox();
    // An ally takes no taps, but its name and buffs still belong above its body.
    const engine::Rect box = FigureUtil::touchBoxOf(*this);
    return box.isEmpty() ? _bodyBox : box;
}

engine::Vec2 MonsterSo::getCurFirePoint() const {
    return FigureUtil::firePointOf(getVo()->getModelId(), getDirStateConst());
}

bool MonsterSo::getHasDir() const {
    return getVo()->getHasDir();
}

bool MonsterSo::isGoddess() const {
    return getVo()->getType() == BattleConsts::MONSTER_TYPE_GODDESS;
}
