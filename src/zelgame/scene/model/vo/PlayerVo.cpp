/*
 * Holds what the scene knows of one player and decides how that player looks and is named. Stored
 * values come from the record and the setters, while the getters lay the rules of the current map,
 * a tank or a change figure over them. Some maps force one fixed outfit, which the setters then
 * protect unless told otherwise. Two timers belong to the player, one ending a change figure and
 * one announcing the end of the fighting state.
 */
#include "zelgame/scene/model/vo/PlayerVo.h"

#include <algorithm>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "schema/convoy_refresh_config.h"
#include "schema/frame.h"
#include "schema/makeup_config.h"
#include "texts/common.h"
#include "texts/world.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/RowField.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"

namespace {

/// The figures up to this one have no model.
constexpr int LAST_CANNON_FIGURE = 16;
// What the server sends for the dress that a player starts in.
constexpr int MAN_BARE_DRESS = 1000;
constexpr int WOMAN_BARE_DRESS = 1100;

}  // namespace

PlayerVo::PlayerVo(const MapPlayerRecord& record, bool isShownInUI) {
    // Has to be set before the record is read, because the outfit rules skip a player shown in the
    // UI.
    _showInUI = isShownInUI;
    initByData(record);
    registerToAoi(ObjectType::Player);
}

void PlayerVo::destroy() {
    // The callback of the figure timer holds this object, so the timers are dropped before the
    // rest is taken down.
    _leavePkTimer.dropCallbacks();
    _changeFigureTimer.dropCallbacks();
    ActorVo::destroy();
}

void PlayerVo::initByData(const MapPlayerRecord& record) {
    initActor(record);
    // A record without a name keeps the old one, as do the two flyup values below, so a later
    // record may be partial in these.
    if (record.name) _name = withoutServerName(*record.name);
    _evil = record.evil;
    _ride = record.ride;
    // The cached time belongs to the former mount.
    _flyHorseFrameTotalTime = 0;
    _wing = record.wing;
    _weapon = record.weapon;
    _isRide = static_cast<MountStates>(record.isRide);
    // Goes through the setter for its mapping of bare dresses. On a map with a fixed outfit the
    // setter refuses, and checkNormalFigure() fills the dress in at the end.
    setDressId(record.dress);
    _tPostX = record.fly_target_x;
    _tPostY = record.fly_target_y;
    _level = record.level;
    _fight = record.fight;
    _sex = record.sex;
    _guildId = record.guild_id;
    _guildName = record.guild_name;
    _guildPosition = record.guild_job;
    _vip = record.vip;
    setCamp(record.camp);
    _avatar = record.avatar;
    _rideState = record.ride_status;
    // Both ways of writing none end up as "0", so later comparisons have one form to deal with.
    _petId = isNoId(record.pet_id) ? "0" : record.pet_id;
    setIsTeamLeader(record.team_leader);
    _bossOwnList = record.boss_family_award_owner;
    _convoyPetLv = record.convoy_level;
    _tankType = record.tank_type;
    _teamId = record.team_id;
    _fameTitleId = record.suffix_title_id;
    _peakCompetitionFameTitleId = record.suffix_melee_1v1;
    _masterServerId = record.master_serverid;
    _flyupTimes = record.flyup_times.value_or(_flyupTimes);
    _flyupLevel = record.flyup_level.value_or(_flyupLevel);
    setChangeFigureId(record.figure_id);
    // Must follow the fields above: it overwrites mount, wings and weapon, and picks the default
    // dress by sex.
    checkNormalFigure();
}

// Cuts up to the first dot only: "s1.Ann" becomes "Ann", and "s1.A.B" becomes "A.B". A name
// without a dot is kept whole.
std::string PlayerVo::withoutServerName(const std::string& name) {
    const auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string PlayerVo::getName() const {
    // The main player and players shown in the UI are exempt from masking.
    return isMainPlayerType() || _showInUI ? _name : maskedName().value_or(_name);
}

// An empty result means that the current map hides no names and the caller uses the real one.
std::optional<std::string> PlayerVo::maskedName() {
    if (MapTypeUtil::isInHuaShan()) return lang(text::MaskedPlayerName);
    if (MapTypeUtil::isInPeakCompetitionAllPKMode()) return lang(text::MaskedContestantName);
    return std::nullopt;
}

int PlayerVo::getFameTitleId() const {
    return MapTypeUtil::isInPeakCompetitionMultiCombat() ? _peakCompetitionFameTitleId : _fameTitleId;
}

void PlayerVo::setFameTitleId(int id) {
    // Writes the same field that getFameTitleId() reads on this map; the title for the other sort
    // of map is left alone.
    int& inUse = MapTypeUtil::isInPeakCompetitionMultiCombat() ? _peakCompetitionFameTitleId : _fameTitleId;
    change<ObjectEvent::FameTitleChange>(inUse, id);
}

bool PlayerVo::isNormalFigure() const {
    return !_showInUI && MapTypeUtil::isNormalFigureMap(_id);
}

bool PlayerVo::isDressedForTheWar() const {
    return !_showInUI && MapTypeUtil::isInAreaWarMap();
}

int PlayerVo::getDefaultDress() const {
    return isMan() ? GameConsts::SEX_MAN_DEFAULT_DRESS : GameConsts::SEX_WOMAN_DEFAULT_DRESS;
}

// Writes the fields directly, so no events go out. changeNormalFigure() sets the same outfit
// through the setters, for a player whose listeners have to redraw.
void PlayerVo::checkNormalFigure() {
    if (!isNormalFigure()) return;
    _ride = TowerPVPDefine::FIXED_RIDE;
    _wing = TowerPVPDefine::FIXED_WING;
    _weapon = TowerPVPDefine::FIXED_WEAPON;
    _dress = getDefaultDress();
}

void PlayerVo::changeNormalFigure() {
    // Forced, since on a map with a fixed outfit the setters would otherwise refuse this very
    // change.
    setRide(TowerPVPDefine::FIXED_RIDE, true);
    setWing(TowerPVPDefine::FIXED_WING, true);
    setWeapon(TowerPVPDefine::FIXED_WEAPON, true);
    setDressId(getDefaultDress(), true);
}

void PlayerVo::setRide(int mountId, bool isForced) {
    // The same mount is ignored even when forced, which leaves the ride state and the cached time
    // as they are.
    if (mountId == _ride || (!isForced && isNormalFigure())) return;
    // Set before the event, so listeners already find the player mounted.
    _rideState = static_cast<int>(MountStates::Up);
    _flyHorseFrameTotalTime = 0;
    change<ObjectEvent::RideChange>(_ride, mountId);
}

void PlayerVo::setWing(int wingId, bool isForced) {
    if (isForced || !isNormalFigure()) change<ObjectEvent::WingChange>(_wing, wingId);
}

void PlayerVo::setWeapon(int weaponId, bool isForced) {
    if (isForced || !isNormalFigure()) change<ObjectEvent::ArmsChange>(_weapon, weaponId);
}

void PlayerVo::setDressId(int dressId, bool isForced) {
    if (!isForced && isNormalFigure()) return;
    // Mapped before the comparison, so a repeated 1000 equals the stored default and sends no
    // event.
    if (dressId == MAN_BARE_DRESS) dressId = GameConsts::SEX_MAN_DEFAULT_DRESS;
    if (dressId == WOMAN_BARE_DRESS) dressId = GameConsts::SEX_WOMAN_DEFAULT_DRESS;
    change<ObjectEvent::DressIDChange>(_dress, dressId);
}

void PlayerVo::setChangeFigureId(int figureId) {
    // Ids 1 to 16 are dropped and leave the present figure and its timer running. 17 is taken, and
    // so is 0, which has no cannon figure to exclude.
    if (figureId == _changeFigureId || (figureId >= 1 && figureId <= LAST_CANNON_FIGURE)) return;
    _changeFigureId = figureId;
    // The figure can alter each part of the look, so the parts are announced one by one although
    // their own fields have not changed.
    dispatchEvent(ObjectEvent::DressIDChange{});
    dispatchEvent(ObjectEvent::RideChange{});
    dispatchEvent(ObjectEvent::WingChange{});
    dispatchEvent(ObjectEvent::ArmsChange{});
    dispatchEvent(ObjectEvent::ConvoyPetChange{});
    dispatchEvent(ObjectEvent::ChangeFigureChange{});

    // Without this the timer of the former figure would end the new one too early.
    _changeFigureTimer.dropCallbacks();
    const auto figure = ConfigManager::getMakeupData(figureId);
    // A figure with no row or no time gets no timer, and stays until another is set.
    if (figure && figure->time > 0) {
        game().timerManager().delayToTime({_changeFigureTimer, [this] { revertChangeFigure(); }}, figure->time);
    }
}

// A tank type counts only in the territory war, and not for a player shown in the UI.
bool PlayerVo::isChangeBodyState() const {
    return _tankType > 0 && isDressedForTheWar();
}

int PlayerVo::getReplaceRide() const {
    if (!isDressedForTheWar()) return _ride;
    return getCamp() == AreaWarConst::One ? AreaWarConst::CAMP_OTHER_MOUNT_MODEL_ID
                                          : AreaWarConst::CAMP_ONE_MOUNT_MODEL_ID;
}

int PlayerVo::getReplaceWing() const {
    // Only the shown wings change; the stored ones are there again once the player leaves the map.
    return isDressedForTheWar() ? AreaWarConst::WING_MODEL_ID : _wing;
}

int PlayerVo::getBodyModelId() const {
    // The order is the precedence: a change figure hides a tank, and a tank hides the dress.
    if (const auto figure = ConfigManager::getMakeupData(_changeFigureId)) return figure->model_id;
    const int tank = getTankModelId();
    return tank > 0 ? tank : PlayerFigure::getBodyModelId();
}

int PlayerVo::getHairModelId() const {
    return isTransformed() ? 0 : PlayerFigure::getHairModelId();
}

int PlayerVo::getRideModelId() const {
    return isTransformed() ? 0 : PlayerFigure::getRideModelId();
}

int PlayerVo::getWingModelId() const {
    return isChangeBodyState() ? 0 : PlayerFigure::getWingModelId();
}

int PlayerVo::getWingModelLeftId() const {
    return isTransformed() ? 0 : PlayerFigure::getWingModelLeftId();
}

int PlayerVo::getWingModelRightId() const {
    return isTransformed() ? 0 : PlayerFigure::getWingModelRightId();
}

int PlayerVo::getWeaponModelId() const {
    return isTransformed() ? 0 : PlayerFigure::getWeaponModelId();
}

double PlayerVo::getFlyHorseTotalTime() const {
    // 0 doubles as not yet worked out, and setRide() and initByData() put it back when the mount
    // may change.
    if (_flyHorseFrameTotalTime != 0) return _flyHorseFrameTotalTime;
    const auto mount = ConfigManager::getFrame(getRideModelId());
    if (!mount) return 0;
    for (const FrameAction& action : mount->frame) {
        if (action.name != "stand" || action.dir_1.size() < 2) continue;
        // The first two numbers of dir_1 are the first and last frame, both included. Frames 0 to
        // 7 with a delay of 100 make 8 * 100 = 800.
        _flyHorseFrameTotalTime = (action.dir_1[1] - action.dir_1[0] + 1) * action.delay;
    }
    return _flyHorseFrameTotalTime;
}

void PlayerVo::setEvil(int evil) {
    // Worked out before the value is stored, because getIsRedName() reads the old one. The message
    // thus appears on crossing the limit and not on each later rise; a value equal to the limit is
    // not yet red.
    const bool turnsRed = !getIsRedName() && evil > BattleConsts::HERO_RED_NAME_EVIL;
    if (turnsRed && _id == MainPlayData::get().playerId) {
        TipController::get().showMsgOnNode(lang(text::BecameRedNamed));
    }
    change<ObjectEvent::EvilChange>(_evil, evil);
}

bool PlayerVo::getIsRedName() const {
    return _evil > BattleConsts::HERO_RED_NAME_EVIL;
}

bool PlayerVo::getIsInPkState() const {
    return GameData::getDeviceTime() < _pkStateTime;
}

// Restarts the time and does not add to it. With 5 seconds set at 100 the state lasts until 105;
// set again at 103, it lasts until 108. The entry message is not repeated, and the exit message
// comes once, at 108.
void PlayerVo::setPkStateTime(int seconds) {
    const bool wasInState = getIsInPkState();
    _pkStateTime = GameData::getDeviceTime() + seconds;
    // Other players get the time too, but the messages and the timer are for the main player.
    if (!isMainPlayerType()) return;
    if (!wasInState && getIsInPkState()) TipController::get().showMsgOnNode(lang(text::EnteredPkState));
    _leavePkTimer.dropCallbacks();
    const auto leavePkState = [] { TipController::get().showMsgOnNode(lang(text::LeftPkState)); };
    game().timerManager().delayToTime({_leavePkTimer, leavePkState}, seconds);
}

bool PlayerVo::getIsInCrazyBuff() const {
    return static_cast<bool>(getBuffVo(SkillConsts::CrazyBuffId));
}

void PlayerVo::setBossOwnList(std::vector<int> bossIds) {
    _bossOwnList = std::move(bossIds);
    dispatchEvent(ObjectEvent::BossOwnChange{});
}

void PlayerVo::removeBossOwnId(int bossId) {
    const auto found = std::find(_bossOwnList.begin(), _bossOwnList.end(), bossId);
    // Removes one occurrence; an id that is not in the list changes nothing, yet the event still
    // goes out.
    if (found != _bossOwnList.end()) _bossOwnList.erase(found);
    dispatchEvent(ObjectEvent::BossOwnChange{});
}

void PlayerVo::setConvoyRobTag(int value) {
    // Only 1 sets the tag, and another number clears it.
    _robTag = value == 1;
    dispatchEvent(ObjectEvent::ConvoyRobTagChange{});
}

void PlayerVo::setConvoyPetLv(int level) {
    _convoyPetLv = level;
    dispatchEvent(ObjectEvent::ConvoyPetChange{});
}

int PlayerVo::getConvoyPetModelId() const {
    // A level without a row gives 0, which draws no model.
    return fieldOrZero(ConfigManager::getConvoyRefreshConfig(_convoyPetLv), &ConvoyRefreshRow::scene_model);
}

void PlayerVo::setTankType(int type) {
    _tankType = type;
    // Sent even if the type is the same. The flag compares ids, so it does not depend on the kind
    // under which the player is in the grid.
    dispatchEvent(ObjectEvent::TankTypeChange{.isMainPlayer = _id == MainPlayData::get().playerId});
}

int PlayerVo::getTankModelId() const {
    // Without a tank the war's model is not asked, and 0 lets getBodyModelId() go on to the dress.
    return _tankType > 0 ? ModelManager::getModel<AreaWarModel>().getTankModel(_tankType) : 0;
}
