/*
 * Hands the server's packets about players on to the parts of the game that use them, keeping
 * nothing itself. Skill lists and levels go out as global events, titles and VIP data go into
 * their models, and fly-up, love and look-other packets go to their controllers as they came.
 * Where a title view shows model data, the model is updated before the view is refreshed. The
 * title in use takes a longer way, through the main player's record, an event and the character
 * controller. A reply about another player opens a menu whose buttons depend on friendship and
 * guild.
 */
#include "zelgame/global/PlayerRelay.h"

#include "core/ui/UI.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/view/NewTitleView.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

// Builds the menu in display order: five buttons that everyone gets, the fifth being FriendDel for
// a friend and AddFriend otherwise, then those that guild rank allows. A viewer without a guild is
// turned away before the names are compared, since two empty guild names would count as equal.
std::vector<PlayerBtnFunction> playerMenuButtons(const SC_PLAYER_PARTI_INFO& other) {
    using enum PlayerBtnFunction;
    const bool isFriend = FriendController::getModel().isMyFriend(other.player_id);
    std::vector buttons{CheckInfo, PrivateChat, InviteTeam, CopyName, isFriend ? FriendDel : AddFriend};
    const GuildModel& guild = GuildController::getModel();
    // Guild rights reach only the viewer's own guild, whatever rank the other holds elsewhere.
    if (!guild.getHasGuild() || other.guild_name != guild.getMyGuildName()) return buttons;
    // The viewer's rank goes first and the other's second; swapping them would give the buttons
    // the other player has over the viewer.
    for (const PlayerBtnFunction button : GuildDefine::guildMenuButtons(guild.getMyGuildJobId(), other.guild_job)) {
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace

// The event refers to the packet's own list and does not copy it, so a listener that needs the
// skills later must take a copy.
void PlayerRelay::onSCPlayerSkillList(const SC_PLAYER_SKILL_LIST& packet) {
    fireGlobalEvent(Event::MainPlayerSkillInit{packet.skills});
}

void PlayerRelay::onSCPlayerUpdateSkill(const SC_PLAYER_UPDATE_SKILL& packet) {
    fireGlobalEvent(Event::MainPlayerSkillUpdate{packet.id, packet.level, packet.exp});
}

// Carries a whole list, again by reference, where onSCPlayerUpdateSkill reports one skill by id.
void PlayerRelay::onSCPlayerSkillUpdateAll(const SC_PLAYER_SKILL_UPDATE_ALL& packet) {
    fireGlobalEvent(Event::MainPlayerSkillListUpdate{packet.skills});
}

// Has its own event, apart from that of the ordinary skills, and reports no experience.
void PlayerRelay::onSCPlayerUpdateSkillBf(const SC_PLAYER_UPDATE_SKILL_BF& packet) {
    fireGlobalEvent(Event::MainPlayerWarSkillUpdate{packet.id, packet.level});
}

void PlayerRelay::onSCPlayerDelskillBf(const SC_PLAYER_DELSKILL_BF& packet) {
    fireGlobalEvent(Event::MainPlayerWarSkillUDel{packet.id});
}

// Goes straight to the skill model, without an event.
void PlayerRelay::onSCPlayerSkillClearcd(const SC_PLAYER_SKILL_CLEARCD& packet) {
    SkillController::getModel().clearSkillCd(packet.id);
}

// The model must have the new titles before the refresh, or the view would be drawn from the old
// ones.
void PlayerRelay::onSCPlayerTitleInfo(const SC_PLAYER_TITLE_INFO& packet) {
    CharacterController::getModel().updateTitleInfo(packet.titles);
    CharacterController::get().refreshTitleView();
}

// Handled like the full title info: the packet brings a list for updateTitleInfo, not the id of
// the title that ran out.
void PlayerRelay::onSCPlayerTitleExpire(const SC_PLAYER_TITLE_EXPIRE& packet) {
    CharacterController::getModel().updateTitleInfo(packet.titles);
    CharacterController::get().refreshTitleView();
}

// The title is sent as a one-entry attribute list, so it reaches the record by the same route as
// any other update. That rule fires no title event, hence the one fired here. The record comes
// first so that a listener can ask it for the title in use.
void PlayerRelay::onSCPlayerUseTitle(const SC_PLAYER_USE_TITLE& packet) {
    MainPlayData::get().updateDataByKey({{AttributeConsts::UPDATE_TITLE, packet.title_id}});
    fireGlobalEvent(Event::MainPlayerTitleChange{packet.title_id});
    CharacterController::get().showTitleChange(packet.title_id);
}

// Unlike an expiry, this names a single title to take out of the model; the view is refreshed
// afterwards.
void PlayerRelay::onSCPlayerDelTitle(const SC_PLAYER_DEL_TITLE& packet) {
    CharacterController::getModel().deleteTitle(packet.title_id);
    CharacterController::get().refreshTitleView();
}

void PlayerRelay::onSCNewTitle(const SC_NEW_TITLE& packet) {
    game().ui().open<NewTitleView>(packet.title_id);
}

void PlayerRelay::onSCFlyupPanel(const SC_FLYUP_PANEL& packet) {
    CharacterController::get().onSCFlyupPanel(packet);
}

void PlayerRelay::onSCFlyupUpgrade(const SC_FLYUP_UPGRADE& packet) {
    CharacterController::get().onSCFlyupUpgrade(packet);
}

void PlayerRelay::onSCFlyupBreak(const SC_FLYUP_BREAK& packet) {
    CharacterController::get().onSCFlyupBreak(packet);
}

void PlayerRelay::onSCSoulData(const SC_SOUL_DATA& packet) {
    CharacterController::get().getSoulSeverData(packet);
}

void PlayerRelay::onSCChangeSex(const SC_CHANGE_SEX& packet) {
    ChangeSexController::get().onSCChangeSex(packet);
}

// The VIP handlers change only the VIP model. The vip field of the player's record is set by the
// UPDATE_VIP rule, so the two are updated separately.
void PlayerRelay::onSCVipInfo(const SC_VIP_INFO& packet) {
    VipController::getModel().updateVipInfo(packet.level, packet.exp, packet.once_awards, packet.week_award_level);
}

void PlayerRelay::onSCVipLevel(const SC_VIP_LEVEL& packet) {
    VipController::getModel().updateVipLv(packet.level, packet.exp);
}

void PlayerRelay::onSCVipOnceAward(const SC_VIP_ONCE_AWARD& packet) {
    VipController::getModel().updateVipOnceState(packet.level);
}

void PlayerRelay::onSCVipWeekAward(const SC_VIP_WEEK_AWARD& packet) {
    VipController::getModel().updateVipWeekLv(packet.level);
}

void PlayerRelay::onSCPlayerQingyuan(const SC_PLAYER_QINGYUAN& packet) {
    LoveController::get().onSCPlayerQingyuan(packet);
}

void PlayerRelay::onSCPlayerQingyuanAward(const SC_PLAYER_QINGYUAN_AWARD& packet) {
    LoveController::get().onSCPlayerQingyuanAward(packet);
}

void PlayerRelay::onSCQingyuanStageAward(const SC_QINGYUAN_STAGE_AWARD& packet) {
    LoveController::get().onSCQingyuanStageAward(packet);
}

void PlayerRelay::onSCUpdateQingyuanInfo(const SC_UPDATE_QINGYUAN_INFO& packet) {
    LoveController::get().onSCUpdateQingyuanInfo(packet);
}

void PlayerRelay::onSCResponseOfflineInfo(const SC_RESPONSE_OFFLINE_INFO& packet) {
    LookOtherController::get().onSCResponseOfflineInfo(packet);
}

void PlayerRelay::onSCPlayerRideInfo(const SC_PLAYER_RIDE_INFO& packet) {
    LookOtherController::get().onSCPlayerRideInfo(packet);
}

void PlayerRelay::onSCPlayerWingsInfo(const SC_PLAYER_WINGS_INFO& packet) {
    LookOtherController::get().onSCPlayerWingsInfo(packet);
}

void PlayerRelay::onSCPlayerPetInfo(const SC_PLAYER_PET_INFO& packet) {
    LookOtherController::get().onSCPlayerPetInfo(packet);
}

// Reports the level together with the ids of the player and the pet, so listeners can tell whose
// it is. The main player's own targetAwakenLv is not touched.
void PlayerRelay::onSCPetAwakenLv(const SC_PET_AWAKEN_LV& packet) {
    fireGlobalEvent(Event::GetPlayerAwakenLv{packet.player_id, packet.pet_id, packet.awaken_lv});
}

void PlayerRelay::onSCPlayerPartiInfo(const SC_PLAYER_PARTI_INFO& packet) {
    // A reply with level 0 or head icon 0 opens nothing, and neither does one that arrives while
    // the menu is open, so the menu on screen keeps its player. The window is looked up by its
    // name as a string, which must follow if the window is renamed.
    if (packet.level == 0 || packet.head_icon == 0 || game().ui().isOpened("FriendOperationView")) return;
    FriendController::get().ShowFriendOperationView({.playerId = packet.player_id,
                                                     .playerName = packet.name,
                                                     .playerLv = packet.level,
                                                     .guildName = packet.guild_name,
                                                     .headIcon = packet.head_icon,
                                                     .btnList = playerMenuButtons(packet)});
}
