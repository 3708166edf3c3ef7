// What the colours on a name plate say: whose side its owner is on, and how it stands with the law.
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/QualityLooks.h"
#include "platform/engine/text/TextNode.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/consts/CampDefine.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr auto OWN_OUTLINE_COLOR = engine::Color::rgb(0, 6, 40);
constexpr auto PLAYER_OUTLINE_COLOR = engine::Color::rgb(18, 18, 18);
constexpr auto NPC_OUTLINE_COLOR = engine::Color::rgb(35, 20, 0);
constexpr auto TOUCH_MONSTER_NAME_COLOR = engine::Color::rgb(187, 130, 215);
constexpr auto PLAIN_NAME_COLOR = engine::Color::rgb(227, 227, 227);

// The main player's own camp is tested first, so it gets `own` even if it is the neutral one.
// Names and guilds pass different colours for `own`.
engine::Color warCampColor(int camp, const engine::Color& own) {
    if (camp == AreaWarController::get().getMainPlayerCamp()) return own;
    const bool isNeutral = camp == AreaWarConst::Camp::Neutral;
    return isNeutral ? AreaWarConst::ColorC3B::Neutral : AreaWarConst::ColorC3B::Enemy;
}

engine::Color crossPvpMonsterColor(int camp) {
    if (camp == CampDefine::CAMP_ZHENG) return CampDefine::CAMP_COLOR_ZHENG;
    return camp == CampDefine::CAMP_MO ? CampDefine::CAMP_COLOR_MO : BattleConsts::MONSTER_NAME_COLOR;
}

// The first rule that matches wins, so the order matters: the main player keeps one colour on
// every map, and the rules of special maps come before the plain comparison of camps. Only when no
// rule fits is the result empty.
std::optional<engine::Color> campNameColor(const BaseSo& owner, int camp, ObjectType kind) {
    using namespace BattleConsts;
    if (owner.isMainPlayerType()) return PLAYER_NAME_COLOR;
    if (MapTypeUtil::isInHuaShan()) return HERO_NAME_RED_COLOR;
    if (MapTypeUtil::isInCrossMulPvp() && owner.isMonsterType()) return crossPvpMonsterColor(camp);
    if (MapTypeUtil::isInAreaWarMap()) return warCampColor(camp, AreaWarConst::ColorC3B::Self);
    if (camp > CAMP_NIL) return camp == MainPlayData::get().camp ? CAMP_COLOR1 : CAMP_COLOR2;
    if (kind == ObjectType::Player) return HERO_NAME_COLOR;
    if (kind == ObjectType::Monster) return MONSTER_NAME_COLOR;
    return std::nullopt;
}

engine::Color qualityNameColor(Ptr<ObjectVo> vo) {
    // Stays 0 for an object that is neither a pet nor a drop.
    int quality = 0;
    if (const auto pet = vo.as<BasePetVo>()) quality = pet->getColor();
    if (const auto drop = vo.as<DropVo>()) quality = drop->getColor();
    // MaxTypeNumber itself is still valid. Anything outside the range is shown as quality 0.
    const bool isKnown = quality >= 0 && quality <= Quality::MaxTypeNumber;
    return QualityLooks::getNameColorByStep(isKnown ? quality : 0);
}

}  // namespace

engine::Color TitleRo::getOutLineColor() const {
    const BaseSo& owner = *getOwner();
    // Tested before the general player check, so that the main player does not get the outline of
    // other players.
    if (owner.isMainPlayerType() || owner.isMainPetType()) return OWN_OUTLINE_COLOR;
    if (owner.isPlayerType()) return PLAYER_OUTLINE_COLOR;
    return owner.isNpcType() ? NPC_OUTLINE_COLOR : engine::Color::black();
}

engine::Color TitleRo::getGuildColor() const {
    const auto actor = getOwner()->getVo().as<ActorVo>();
    // Outside the area war, or for an owner that is no actor, the camp plays no part.
    if (!actor || !MapTypeUtil::isInAreaWarMap()) return BattleConsts::HERO_GUILD_COLOR;
    return warCampColor(actor->getCamp(), BattleConsts::HERO_GUILD_COLOR);
}

void TitleRo::setNameColor(const engine::Color& color) {
    // A pink name that ends later must not undo this.
    clearPkNameAction();
    if (_elements.nameLabel) _elements.nameLabel->setTextColor(color);
}

void TitleRo::updateNameColor() {
    const BaseSo& owner = *getOwner();
    if (owner.isPlayerType()) return updatePlayerNameColor();
    if (owner.isRobotType()) return udpateRobotNameColor();
    // A drop is recognised by the kind of the plate, not by its owner's type as the others are.
    if (owner.isPetType() || _titleType == BattleConsts::OBJ_TYPE_DROP) {
        return setNameColor(qualityNameColor(owner.getVo()));
    }
    if (owner.isNpcType()) return setNameColor(BattleConsts::NPC_NAME_COLOR);
    setNameColor(owner.isTouchMonsterType() ? TOUCH_MONSTER_NAME_COLOR : PLAIN_NAME_COLOR);
}

void TitleRo::udpateRobotNameColor() {
    setNameColor(MapTypeUtil::isInHuaShan() ? BattleConsts::HERO_NAME_RED_COLOR : BattleConsts::HERO_NAME_COLOR);
}

void TitleRo::updatePlayerNameColor() {
    const auto player = getOwner()->getVo().as<PlayerVo>();
    if (!player) return;
    // The main player's camp decides here, not that of the plate's owner. With a camp, names show
    // sides; without one, they show evil and pink time.
    if (MainPlayData::get().camp > BattleConsts::CAMP_NIL || MapTypeUtil::isInHuaShan()) {
        updateCampColor(player->getCamp());
    } else {
        updatePlayerPKColor(player->getEvil(), player->getPinkTime());
    }
}

void TitleRo::updateCampColor(int camp, ObjectType kind) {
    // With no colour found, setNameColor is not called, so a booked end of pink stays booked too.
    if (const auto color = campNameColor(*getOwner(), camp, kind)) setNameColor(*color);
}

void TitleRo::updatePlayerPKColor(std::int64_t evil, std::int64_t pinkEnd) {
    using namespace BattleConsts;
    if (!getOwner()->isPlayerType()) return;
    // Red goes before pink, and exactly HERO_RED_NAME_EVIL is not red yet.
    if (evil > HERO_RED_NAME_EVIL) return setNameColor(HERO_NAME_RED_COLOR);
    const engine::Color base = getOwner()->isMainPlayerType() ? PLAYER_NAME_COLOR : HERO_NAME_COLOR;
    const std::int64_t now = GameData::get().getServerTime();
    // An end equal to the present time counts as over, so the delay below is at least 1.
    if (pinkEnd <= now) return setNameColor(base);

    // This has to come before the booking, because setNameColor drops the callbacks of
    // `_pkNameColorAction` and would cancel it.
    setNameColor(HERO_NAME_PINK_COLOR);
    // The delay is the time still left: an end at 1030 with the server at 1000 gives 30. The base
    // colour is copied now and not worked out again at the end.
    game().timerManager().delayToTime({_pkNameColorAction, [this, base] { setNameColor(base); }},
                                      static_cast<double>(pinkEnd - now));
}
