// The controller of the player's guild: the guild's windows, every request of its membership and their answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/NotYetBuilt.h"

class GuildModel;
namespace zel {
class Widget;
}
struct SC_AGREE_APPLY_REPLY;
struct SC_APPLY_GUILD;
struct SC_CHANGE_GUILD_NOTICE;
struct SC_CHANGE_GUILD_OPTION;
struct SC_CHANGE_NAME_INFO;
struct SC_CREATE_GUILD;
struct SC_GUILD_APPLY_LIST;
struct SC_GUILD_AWARD;
struct SC_GUILD_IMPEACH;
struct SC_GUILD_IMPEACH_AGREE;
struct SC_GUILD_IMPEACH_INFO;
struct SC_GUILD_IMPEACH_STATE;
struct SC_GUILD_INFO;
struct SC_GUILD_INVITE;
struct SC_GUILD_KICK_MAX;
struct SC_GUILD_LIST;
struct SC_GUILD_MEMBER_DELETE;
struct SC_GUILD_MEMBER_UPDATE;
struct SC_GUILD_MMEBER_LIST;
struct SC_MASTER_DEMISE;
struct SC_PLAYER_APPLY_LIST;
struct SC_PLAYER_DONATE;
struct SC_TODAY_TOKEN;
struct SC_GUILD_WAREHOUSE;
struct SC_PLAYER_BOX;
struct SC_GUILD_BOSS_PANEL;
struct SC_GUILD_BOSS_STATE;
struct SC_GUILD_BOSS_BEGIN_TIME;
struct SC_GUILD_BOSS_HURT_RANK;
struct SC_GUILD_BOSS_BUFF;
struct SC_GUILD_BOSS_FEED;
struct SC_GUILD_BOSS_SUMMON;
struct SC_FEED_BOSS_RANK_LIST;
struct SC_HURT_BOSS_RANK_LIST;
struct SC_BOX_DISAPPEAR_TIME;
struct SC_GUILD_BONFIRE_EXP;
struct SC_GUILD_BONFIRE_TIMES;
struct SC_REFRESH_BOX;
struct SC_GUILD_OPEN_BOX;
struct SC_CLEAR_OPEN_BOX_CD;
struct SC_CLEAR_BOX_CD;
struct SC_BOX_HELP_REPLY;
struct SC_BOX_LIST;
struct SC_HELP_BOX;
struct SC_HELPED_BOX_LIST;
struct SC_GUILD_WAREHOUSE_CAPACITY;
struct SC_GUILD_WAREHOUSE_APPLY;
struct SC_GUILD_WAREHOUSE_APPLY_AGREE;
struct SC_GUILD_WAREHOUSE_ASSIGN;
struct SC_GUILD_WAREHOUSE_ASSIGN_LIST;
struct SC_GUILD_WAREHOUSE_APPLY_LIST;
struct SC_GUILD_WAREHOUSE_APPLY_PLAYER;
struct SC_PLAYER_GUILD;
struct SC_QUICK_APPLY;
struct SC_QUIT_GUILD;
struct SC_RENAME;
struct SC_RET_GUILD_INVITE;

class GuildController : public Controller<GuildController, GuildModel> {
public:
    GuildController();
    void gameStartCallback() override;
    void backLogin() override;

    /// The not-joined window until the guild's record has named a master, else the guild window.
    void openEnter() override;
    /// Asks first, naming the kicks left today.
    void kickMemeber(const std::string& playerId);
    void demiseMaster(const std::string& playerId);
    /// A member's name as a question about him or her names him, ready for markup; a plain word for one not listed.
    static std::string memberNameInText(const std::string& playerId);
    /// Refused on the maps that the guild home cannot be reached from; else through the team's gate.
    void sendGuildEntermap();
    void sendGuildLeavemap();
    void closeJionView();
    void closeGuildView();
    /// The tutorial's quick join, while the not-joined window is open.
    void guideJionGuild();
    /// After joining: the not-joined window, if open, gives way to the guild window.
    void swapToGuildView();

    void sendGuildList(int page);
    void sendCreateGuild(const std::string& name, int kind);
    void sendApplyGuild(const std::string& guildId);
    void sendQuickApply();
    void sendAgreeGuildApply(const std::vector<std::string>& playerIds);
    void sendRefuseGuildApply(const std::vector<std::string>& playerIds);
    void sendChangeGuildOption(int type, int value);
    void sendGuildInvite(const std::string& playerId);
    void sendAgreeGuildInvite(const std::string& guildId, const std::string& inviteId);
    void sendGuildInfo();
    void sendManageJob(const std::string& playerId, int job);
    void sendKickMember(const std::vector<std::string>& playerIds);
    void sendMasterDemise(const std::string& playerId);
    void sendQuitGuild();
    void sendGuildImpeach();
    void sendGuildImpeachAgree();
    void sendGuildImpeachInfo();
    void sendChangeGuildNotice(const std::string& bulletin);
    void sendRename(const std::string& name);
    void sendChangeNameInfo();
    void sendGuildAward();
    // Kept for the server's sake; nothing in the client asks them.
    void sendViewGuild(const std::string& guildId);
    void sendOtherGuildInfo(const std::string& guildId);
    void sendRefuseGuildInvite(const std::string& inviteId);
    void sendGuildBannerPanelInfo();
    void sendGuildBannerRank();
    void sendGuildBannerLvUp();
    void sendHelpedBoxCount();

    // The guild's activities.
    /// With the guide flag, an arrow points at the add-token button for 2 s.
    void openGuildDonateView(bool withArrow = false);
    void sendPlayerDonate(int kind, std::int64_t amount);
    void onSCPlayerDonate(const SC_PLAYER_DONATE& packet);
    void onSCTodayToken(const SC_TODAY_TOKEN& packet);

    // The boss and the bonfire.
    static constexpr int NORMAL_SUMMON = 0;
    static constexpr int SUPER_SUMMON = 1;
    /// With the guide flag, an arrow points at the feed button for 2 s. The text is not used.
    void openEnterBossView(bool withArrow = false, const std::string& text = {});
    /// The count-down of the boss's chests on the home map.
    void showGuildBossCutDownView();
    void sendGuildBossPanel();
    void sendGuildBossSummon(int kind);
    void sendGuildBossFeed();
    void sendGuildBossNotice();
    /// 1 wine, 2 grill, 3 chest.
    void sendGuildBonfirePlay(int kind);
    void onSCGuildBossPanel(const SC_GUILD_BOSS_PANEL& packet);
    void onSCGuildBossState(const SC_GUILD_BOSS_STATE& packet);
    void onSCGuildBossBeginTime(const SC_GUILD_BOSS_BEGIN_TIME& packet);
    void onSCGuildBossHurtRank(const SC_GUILD_BOSS_HURT_RANK& packet);
    void onSCGuildBossBuff(const SC_GUILD_BOSS_BUFF& packet);
    void onSCGuildBossFeed(const SC_GUILD_BOSS_FEED& packet);
    void onSCGuildBossSummon(const SC_GUILD_BOSS_SUMMON& packet);
    void onSCFeedBossRankList(const SC_FEED_BOSS_RANK_LIST& packet);
    void onSCHurtBossRankList(const SC_HURT_BOSS_RANK_LIST& packet);
    void onSCBoxDisappearTime(const SC_BOX_DISAPPEAR_TIME& packet);
    void onSCGuildBonfireExp(const SC_GUILD_BONFIRE_EXP& packet);
    void onSCGuildBonfireTimes(const SC_GUILD_BONFIRE_TIMES& packet);

    // Dig chests.
    /// Asks for the record and opens the window, for a member.
    void openGuildBoxView();
    /// The info page's refresh, while the dig window is not open.
    void refreshGuildView();
    void sendPlayerBox();
    void sendRefreshBox();
    void sendGuildOpenBox();
    void sendClearOpenBoxCd();
    void sendInviteHelpBox(std::int64_t boxId);
    void sendBoxAward(std::int64_t boxId);
    void sendBoxList();
    void sendHelpBox(const std::string& ownerId, std::int64_t boxId);
    void sendClearBoxCd();
    /// The first page of ten, of the player's own records only or of all.
    void sendHelpedBoxList(bool onlyMine);
    void onSCPlayerBox(const SC_PLAYER_BOX& packet);
    void onSCRefreshBox(const SC_REFRESH_BOX& packet);
    void onSCGuildOpenBox(const SC_GUILD_OPEN_BOX& packet);
    void onSCClearOpenBoxCd(const SC_CLEAR_OPEN_BOX_CD& packet);
    void onSCClearBoxCd(const SC_CLEAR_BOX_CD& packet);
    void onSCBoxHelpReply(const SC_BOX_HELP_REPLY& packet);
    void onSCBoxList(const SC_BOX_LIST& packet);
    void onSCHelpBox(const SC_HELP_BOX& packet);
    void onSCHelpedBoxList(const SC_HELPED_BOX_LIST& packet);

    // The warehouse.
    void openGuildWareHouse();
    void sendGuildWarehouse(int page);
    void sendGuildWarehouseCapacity();
    void sendGuildWarehouseApply(std::int64_t entryId, std::int64_t count, const std::string& reason);
    /// 0 for every application waiting.
    void sendGuildWarehouseApplyAgree(std::int64_t applyId);
    void sendGuildWarehouseApplyRefuse(std::int64_t applyId);
    void sendGuildWarehouseAssign(std::int64_t entryId, std::int64_t count, const std::string& playerId);
    void sendGuildWarehouseAssignList(int year, int month, int day);
    void onSCGuildWarehouse(const SC_GUILD_WAREHOUSE& packet);
    void onSCGuildWarehouseCapacity(const SC_GUILD_WAREHOUSE_CAPACITY& packet);
    void onSCGuildWarehouseApply(const SC_GUILD_WAREHOUSE_APPLY& packet);
    void onSCGuildWarehouseApplyAgree(const SC_GUILD_WAREHOUSE_APPLY_AGREE& packet);
    void onSCGuildWarehouseAssign(const SC_GUILD_WAREHOUSE_ASSIGN& packet);
    void onSCGuildWarehouseAssignList(const SC_GUILD_WAREHOUSE_ASSIGN_LIST& packet);
    void onSCGuildWarehouseApplyList(const SC_GUILD_WAREHOUSE_APPLY_LIST& packet);
    void onSCGuildWarehouseApplyPlayer(const SC_GUILD_WAREHOUSE_APPLY_PLAYER& packet);

    void onSCPlayerGuild(const SC_PLAYER_GUILD& packet);
    void onSCGuildInfo(const SC_GUILD_INFO& packet);
    void onSCGuildList(const SC_GUILD_LIST& packet);
    void onSCGuildMmeberList(const SC_GUILD_MMEBER_LIST& packet);
    void onSCGuildMemberUpdate(const SC_GUILD_MEMBER_UPDATE& packet);
    void onSCGuildMemberDelete(const SC_GUILD_MEMBER_DELETE& packet);
    void onSCGuildApplyList(const SC_GUILD_APPLY_LIST& packet);
    void onSCPlayerApplyList(const SC_PLAYER_APPLY_LIST& packet);
    void onSCChangeGuildOption(const SC_CHANGE_GUILD_OPTION& packet);
    void onSCGuildKickMax(const SC_GUILD_KICK_MAX& packet);
    void onSCGuildImpeachState(const SC_GUILD_IMPEACH_STATE& packet);
    void onSCGuildImpeachInfo(const SC_GUILD_IMPEACH_INFO& packet);
    void onSCGuildInvite(const SC_GUILD_INVITE& packet);
    void onSCQuitGuild(const SC_QUIT_GUILD&);
    void onSCGuildAward(const SC_GUILD_AWARD& packet);
    void onSCChangeNameInfo(const SC_CHANGE_NAME_INFO& packet);
    void onSCRename(const SC_RENAME& packet);
    void onSCCreateGuild(const SC_CREATE_GUILD& packet);
    void onSCApplyGuild(const SC_APPLY_GUILD& packet);
    void onSCQuickApply(const SC_QUICK_APPLY& packet);
    void onSCRetGuildInvite(const SC_RET_GUILD_INVITE& packet);
    void onSCChangeGuildNotice(const SC_CHANGE_GUILD_NOTICE& packet);
    void onSCAgreeApplyReply(const SC_AGREE_APPLY_REPLY& packet);
    // What changed comes in the state and member packets that follow these.
    void onSCGuildImpeach(const SC_GUILD_IMPEACH&) {}
    void onSCGuildImpeachAgree(const SC_GUILD_IMPEACH_AGREE&) {}
    void onSCMasterDemise(const SC_MASTER_DEMISE&) {}

private:
    void addAllGlobalEventHandler() override;
    /// The guild function is open and the player in a guild; else says why not.
    bool mayOpenActivity();
    /// Points an arrow at a button of a window just opened, taken away after a while.
    void pointBriefly(Ptr<zel::Widget> target, int textId);
    void onGameSceneLoaded();

    Owner _quickApplyMessage;
    /// One donation of each kind in flight, freed by its answer or its refusal: the window keeps the amounts entered.
    RequestLatches _donations;
    /// One quality refresh of the chest on offer in flight, freed by its answer or its refusal.
    RequestLatch _refreshing;
};
