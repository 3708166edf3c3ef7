// Hands the player protocol's packets about skills, titles, VIP and other players on to their features.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/PlayerProtocol.h"

// Declares one handler for each packet type it names, grouped by feature, and each handler takes
// its packet by const reference and returns nothing. The class declares no fields, so what a
// packet brings has to be passed on or stored elsewhere before its handler returns. Four handlers
// have an empty body right here, which means their packets are accepted and change nothing; the
// others are declared without a body.
class PlayerRelay : public Topic<PlayerRelay> {
public:
    // Skills.
    void onSCPlayerSkillList(const SC_PLAYER_SKILL_LIST& packet);
    void onSCPlayerUpdateSkill(const SC_PLAYER_UPDATE_SKILL& packet);
    void onSCPlayerSkillUpdateAll(const SC_PLAYER_SKILL_UPDATE_ALL& packet);
    void onSCPlayerUpdateSkillBf(const SC_PLAYER_UPDATE_SKILL_BF& packet);
    void onSCPlayerDelskillBf(const SC_PLAYER_DELSKILL_BF& packet);
    void onSCPlayerSkillClearcd(const SC_PLAYER_SKILL_CLEARCD& packet);
    // The empty body drops the packet, so this list does not touch the skills; the parameter has
    // no name because nothing reads it.
    void onSCPlayerSkillBfList(const SC_PLAYER_SKILL_BF_LIST&) {}

    // Titles.
    void onSCPlayerTitleInfo(const SC_PLAYER_TITLE_INFO& packet);
    void onSCPlayerTitleExpire(const SC_PLAYER_TITLE_EXPIRE& packet);
    void onSCPlayerUseTitle(const SC_PLAYER_USE_TITLE& packet);
    void onSCPlayerDelTitle(const SC_PLAYER_DEL_TITLE& packet);
    void onSCNewTitle(const SC_NEW_TITLE& packet);
    // Accepted without effect, as is the suffix title packet below: neither changes what the other
    // title handlers have done.
    void onSCPlayerTitleFight(const SC_PLAYER_TITLE_FIGHT&) {}
    void onSCGetSuffixTitle(const SC_GET_SUFFIX_TITLE&) {}

    // The character window.
    void onSCFlyupPanel(const SC_FLYUP_PANEL& packet);
    void onSCFlyupUpgrade(const SC_FLYUP_UPGRADE& packet);
    void onSCFlyupBreak(const SC_FLYUP_BREAK& packet);
    void onSCSoulData(const SC_SOUL_DATA& packet);
    void onSCChangeSex(const SC_CHANGE_SEX& packet);

    // VIP.
    void onSCVipInfo(const SC_VIP_INFO& packet);
    void onSCVipLevel(const SC_VIP_LEVEL& packet);
    void onSCVipOnceAward(const SC_VIP_ONCE_AWARD& packet);
    void onSCVipWeekAward(const SC_VIP_WEEK_AWARD& packet);

    // The love track.
    void onSCPlayerQingyuan(const SC_PLAYER_QINGYUAN& packet);
    void onSCPlayerQingyuanAward(const SC_PLAYER_QINGYUAN_AWARD& packet);
    void onSCQingyuanStageAward(const SC_QINGYUAN_STAGE_AWARD& packet);
    void onSCUpdateQingyuanInfo(const SC_UPDATE_QINGYUAN_INFO& packet);

    // Other players.
    void onSCResponseOfflineInfo(const SC_RESPONSE_OFFLINE_INFO& packet);
    void onSCPlayerRideInfo(const SC_PLAYER_RIDE_INFO& packet);
    void onSCPlayerWingsInfo(const SC_PLAYER_WINGS_INFO& packet);
    void onSCPlayerPetInfo(const SC_PLAYER_PET_INFO& packet);
    void onSCPetAwakenLv(const SC_PET_AWAKEN_LV& packet);
    void onSCPlayerPartiInfo(const SC_PLAYER_PARTI_INFO& packet);
    // Drops its packet, unlike the other handlers of this group.
    void onSCOtherPlayerVs(const SC_OTHER_PLAYER_VS&) {}
};
