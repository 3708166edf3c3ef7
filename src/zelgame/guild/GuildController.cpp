/*
 * Carries the player's guild actions to the server as CS packets and brings the SC answers back
 * into the guild model, the windows and the floating texts. A send method only sends, with no
 * check of its arguments; the outcome arrives later in a separate handler, which stores it in the
 * model or looks its code up in one of the result tables. Some answers set off the next request:
 * the player's guild id leads to the guild's record, and that to the details of a running
 * impeachment. The model is the state shared by all of this, and backLogin clears it.
 */
#include "zelgame/guild/GuildController.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/GuildProtocol.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildAnswers.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/GuildKickMasterView.h"
#include "zelgame/guild/view/GuildNotJoinView.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/guild/view/GuildViewNames.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The text of each result code, from 0; a code without one shows nothing.
using ResultTexts = std::vector<int>;

// In these tables the position is the server's result code, so a text may not be inserted or moved
// without changing what the later codes say. Creating answers 3 with NotEnoughGold and 9 with the
// last text; 10 shows nothing.
const ResultTexts CREATE_RESULTS{text::GuildCreated,         text::GuildNameTaken,     text::GuildNameForbidden,
                                 text::NotEnoughGold,        text::NotEnoughBoundGold, text::GuildCreateInGuild,
                                 text::GuildNameTooLong,     text::NameTooLong,        text::GuildCreateTooSoon,
                                 text::NameHasForbiddenWords};
// Close to the creation table but not interchangeable with it: 4 here is the missing guild level,
// there the missing bound gold.
const ResultTexts RENAME_RESULTS{text::GuildChangeDone,      text::GuildNameTaken,         text::GuildNoRight,
                                 text::NotEnoughGold,        text::GuildRenameNeedsLevel3, text::GuildSameName,
                                 text::GuildNameTooLong,     text::NameNotAvailable,       text::NameTooShort,
                                 text::NameHasForbiddenWords};
const ResultTexts APPLY_RESULTS{text::GuildApplied, text::GuildApplyInGuild, text::GuildAppliedAlready};
// Entry 0 is shown late by onSCQuickApply, the refusals from 1 to 4 at once.
const ResultTexts QUICK_APPLY_RESULTS{text::GuildQuickApplied, text::GuildFull, text::GuildNoneHasRoom,
                                      text::GuildQuickApplyInGuild, text::GuildApplyTooSoon};
const ResultTexts INVITE_RESULTS{text::GuildInviteSent,      text::GuildInviteCooldown, text::GuildInviteeInGuild,
                                 text::GuildInviteGuildFull, text::PlayerOffline,       text::GuildInviteNoRight,
                                 text::GuildInviteeLevelLow};
const ResultTexts NOTICE_RESULTS{text::GuildChangeDone, text::GuildBulletinForbidden, text::GuildBulletinTooLong,
                                 text::GuildBulletinNeedsLevel3};
// Only success has a text, so any other code of this answer passes in silence.
const ResultTexts AGREE_RESULTS{text::GuildApplicantsAccepted};

constexpr int QUICK_APPLY_OK = 0;
constexpr double QUICK_APPLY_MESSAGE_DELAY = 0.3;
/// The guild's home cannot be reached from maps of these kinds.
constexpr std::array NO_HOME_FROM_MAP_TYPES{2, 3};

// An id may say "nobody" in two ways, as an empty string or as "0"; testing for just one of them
// would send requests about a guild or an impeachment that does not exist.
bool namesNone(const std::string& id) {
    return id.empty() || id == "0";
}

}  // namespace

// Ties each latch to the id of the request it guards. The refresh latch is taken in sendRefreshBox
// and released in onSCRefreshBox; while it stays taken, further refreshes are dropped.
GuildController::GuildController() {
    guardRequests(_donations, {CS_PLAYER_DONATE::ID});
    guardRequests(_refreshing, {CS_REFRESH_BOX::ID});
}

void GuildController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&GuildController::onGameSceneLoaded);
}

// Runs after every scene load, not just the first, so the chest, boss and renaming records are
// asked for again on each change of map.
void GuildController::onGameSceneLoaded() {
    sendPlayerBox();
    sendGuildBossPanel();
    sendChangeNameInfo();
}

void GuildController::gameStartCallback() {
    BaseController::gameStartCallback();
    sendGuildWarehouseCapacity();
}

// A success message of a quick application may still be waiting for its delay; dropping it keeps
// it from appearing after the player has left the game.
void GuildController::backLogin() {
    _quickApplyMessage.dropCallbacks();
    getModel().clearData();
}

void GuildController::openEnter() {
    UI& ui = game().ui();
    const GuildModel& model = getModel();
    // Having a guild is not enough: until the guild's record has arrived the master's id is empty
    // or "0", and the guild window would have no record to show. The other window is closed first
    // in both branches, so the two are not open together.
    if (!model.getHasGuild() || namesNone(model.masterId)) {
        closeGuildView();
        ui.open<GuildNotJoinView>();
        return;
    }
    closeJionView();
    ui.open<GuildView>();
}

// A player's name is free text and goes into a rich-text question, so its markup is escaped;
// unescaped, a name could change how the question is displayed.
std::string GuildController::memberNameInText(const std::string& playerId) {
    const auto member = getModel().getMemberInfoById(playerId);
    return member ? zel::escapeMarkup(member->playerName) : lang(text::GuildThatMember);
}

// Nothing is sent until the player confirms. The id is captured by value, since the reference may
// be gone by the time the button is pressed. The number of kicks left is the one known when the
// question is built.
void GuildController::kickMemeber(const std::string& playerId) {
    const std::string ask = lang(text::GuildKickAsk, memberNameInText(playerId), getModel().kickLeftNum);
    TipController::get().showConfirm(lang(text::PromptTitle), ask,
                                     {this, [this, playerId] { sendKickMember({playerId}); }});
}

// Like kickMemeber, this keeps its own copy of the id for the confirmation; the request itself is
// sent without a further question.
void GuildController::demiseMaster(const std::string& playerId) {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::GuildDemiseAsk, memberNameInText(playerId)),
                                     {this, [this, playerId] { sendMasterDemise(playerId); }});
}

void GuildController::sendGuildEntermap() {
    const auto scene = SceneModel::getMapConfig(SceneController::getModel().getCurSceneId());
    // A scene without a configuration counts as type 0, which is not among the barred types, so
    // the request goes on to the team check.
    const int mapType = scene ? scene->type : 0;
    if (std::ranges::find(NO_HOME_FROM_MAP_TYPES, mapType) != NO_HOME_FROM_MAP_TYPES.end()) {
        TipController::get().showMsgOnNode(lang(text::GuildHomeNotFromHere));
        return;
    }
    // The request and the flag are both in the callback, so if the team check does not let the
    // player go, nothing is sent and the model does not claim that the home was entered.
    TeamController::get().checkChangeMapAsk({this, [] {
                                                 sendNetMsg(CS_GUILD_ENTERMAP{});
                                                 getModel().setIsEnterMap(true);
                                             }});
}

// The flag drops as soon as the request is sent, without waiting for an answer.
void GuildController::sendGuildLeavemap() {
    sendNetMsg(CS_GUILD_LEAVEMAP{});
    getModel().setIsEnterMap(false);
}

// Closes by name and does nothing when the window is not open, so callers need not check first.
void GuildController::closeJionView() {
    if (game().ui().isOpened(GuildViewNames::NOT_JOINED)) game().ui().close(GuildViewNames::NOT_JOINED);
}

void GuildController::closeGuildView() {
    if (game().ui().isOpened(GuildViewNames::FRAME)) game().ui().close(GuildViewNames::FRAME);
}

void GuildController::guideJionGuild() {
    if (const auto view = game().ui().findView<GuildNotJoinView>()) view->onQuickJoin();
}

// The closed window is the sign that the player is not waiting here, so nothing pops up then.
// Unlike openEnter, this does not look at the master's id before it opens the guild window.
void GuildController::swapToGuildView() {
    if (!game().ui().isOpened<GuildNotJoinView>()) return;
    closeJionView();
    game().ui().open<GuildView>();
}

void GuildController::sendGuildList(int page) {
    sendNetMsg(CS_GUILD_LIST{.page = page});
}

void GuildController::sendCreateGuild(const std::string& name, int kind) {
    sendNetMsg(CS_CREATE_GUILD{.name = name, .kind = kind});
}

void GuildController::sendApplyGuild(const std::string& guildId) {
    sendNetMsg(CS_APPLY_GUILD{.guild_id = guildId});
}

void GuildController::sendQuickApply() {
    sendNetMsg(CS_QUICK_APPLY{});
}

void GuildController::sendAgreeGuildApply(const std::vector<std::string>& playerIds) {
    sendNetMsg(CS_AGREE_GUILD_APPLY{.player_ids = playerIds});
}

void GuildController::sendRefuseGuildApply(const std::vector<std::string>& playerIds) {
    sendNetMsg(CS_REFUSE_GUILD_APPLY{.player_ids = playerIds});
}

void GuildController::sendChangeGuildOption(int type, int value) {
    sendNetMsg(CS_CHANGE_GUILD_OPTION{.type = type, .value = value});
}

void GuildController::sendGuildInvite(const std::string& playerId) {
    sendNetMsg(CS_GUILD_INVITE{.player_id = playerId});
}

void GuildController::sendAgreeGuildInvite(const std::string& guildId, const std::string& inviteId) {
    sendNetMsg(CS_AGREE_GUILD_INVITE{.guild_id = guildId, .id = inviteId});
}

void GuildController::sendGuildInfo() {
    sendNetMsg(CS_GUILD_INFO{});
}

void GuildController::sendManageJob(const std::string& playerId, int job) {
    sendNetMsg(CS_MANAGE_JOB{.player_id = playerId, .job = job});
}

// Sends at once; the question to the player belongs to kickMemeber, which passes a list of one.
void GuildController::sendKickMember(const std::vector<std::string>& playerIds) {
    sendNetMsg(CS_KICK_MEMBER{.player_ids = playerIds});
}

void GuildController::sendMasterDemise(const std::string& playerId) {
    sendNetMsg(CS_MASTER_DEMISE{.player_id = playerId});
}

void GuildController::sendQuitGuild() {
    sendNetMsg(CS_QUIT_GUILD{});
}

void GuildController::sendGuildImpeach() {
    sendNetMsg(CS_GUILD_IMPEACH{});
}

void GuildController::sendGuildImpeachAgree() {
    sendNetMsg(CS_GUILD_IMPEACH_AGREE{});
}

void GuildController::sendGuildImpeachInfo() {
    sendNetMsg(CS_GUILD_IMPEACH_INFO{});
}

void GuildController::sendChangeGuildNotice(const std::string& bulletin) {
    sendNetMsg(CS_CHANGE_GUILD_NOTICE{.bulletin = bulletin});
}

void GuildController::sendRename(const std::string& name) {
    sendNetMsg(CS_RENAME{.name = name});
}

void GuildController::sendChangeNameInfo() {
    sendNetMsg(CS_CHANGE_NAME_INFO{});
}

void GuildController::sendGuildAward() {
    sendNetMsg(CS_GUILD_AWARD{});
}

void GuildController::sendViewGuild(const std::string& guildId) {
    sendNetMsg(CS_VIEW_GUILD{.guild_id = guildId});
}

void GuildController::sendOtherGuildInfo(const std::string& guildId) {
    sendNetMsg(CS_OTHER_GUILD_INFO{.guild_id = guildId});
}

void GuildController::sendRefuseGuildInvite(const std::string& inviteId) {
    sendNetMsg(CS_REFUSE_GUILD_INVITE{.id = inviteId});
}

void GuildController::sendGuildBannerPanelInfo() {
    sendNetMsg(CS_GUILD_BANNER_PANEL_INFO{});
}

void GuildController::sendGuildBannerRank() {
    sendNetMsg(CS_GUILD_BANNER_RANK{});
}

void GuildController::sendGuildBannerLvUp() {
    sendNetMsg(CS_GUILD_BANNER_LV_UP{});
}

void GuildController::sendHelpedBoxCount() {
    sendNetMsg(CS_HELPED_BOX_COUNT{});
}

// First link of the chain after login or joining: this packet brings the guild's id, and a real id
// asks for the full record, answered in onSCGuildInfo.
void GuildController::onSCPlayerGuild(const SC_PLAYER_GUILD& packet) {
    getModel().initPlayerGuildInfo(packet);
    if (!namesNone(packet.guild_id)) sendGuildInfo();
}

void GuildController::onSCGuildInfo(const SC_GUILD_INFO& packet) {
    getModel().initSelfGuildInfo(packet);
    // A real id here means that an impeachment is under way, so its counts and end time are
    // fetched too; they arrive in onSCGuildImpeachInfo.
    if (!namesNone(packet.kick_th_id)) sendGuildImpeachInfo();
}

void GuildController::onSCGuildList(const SC_GUILD_LIST& packet) {
    getModel().initGuildListInfo(packet.page, packet.max_page, packet.guilds);
}

void GuildController::onSCGuildMmeberList(const SC_GUILD_MMEBER_LIST& packet) {
    getModel().initGuildMemberListInfo(packet.members);
}

void GuildController::onSCGuildMemberUpdate(const SC_GUILD_MEMBER_UPDATE& packet) {
    getModel().initSelfGuildMember(packet.member);
}

void GuildController::onSCGuildMemberDelete(const SC_GUILD_MEMBER_DELETE& packet) {
    getModel().deleleOneMember(packet.player_id);
}

void GuildController::onSCGuildApplyList(const SC_GUILD_APPLY_LIST& packet) {
    getModel().initApplyMyGuildData(packet.applies);
}

void GuildController::onSCPlayerApplyList(const SC_PLAYER_APPLY_LIST& packet) {
    getModel().initMyApplyGuildData(packet.applies);
}

void GuildController::onSCChangeGuildOption(const SC_CHANGE_GUILD_OPTION& packet) {
    getModel().setGuildSettingOption(packet.options);
}

void GuildController::onSCGuildKickMax(const SC_GUILD_KICK_MAX& packet) {
    getModel().setKickLimitInfo(packet.reach_max, packet.left_num);
}

// State 0 ends the impeachment and closes its window if open. State 1 goes to voteKick, and any
// other state is passed to openView. The model is updated before all this, so the window works
// with the new state.
void GuildController::onSCGuildImpeachState(const SC_GUILD_IMPEACH_STATE& packet) {
    getModel().setImpeachState(packet.state, packet.initiator_id);
    UI& ui = game().ui();
    if (packet.state == 0) {
        if (ui.isOpened<GuildKickMasterView>()) ui.close<GuildKickMasterView>();
        return;
    }
    // An open window is reused rather than opened again. Either way there may be no view, hence
    // the test that follows.
    const auto view =
        ui.isOpened<GuildKickMasterView>() ? ui.findView<GuildKickMasterView>() : ui.open<GuildKickMasterView>();
    if (!view) return;
    if (packet.state == 1) {
        view->voteKick();
    } else {
        view->openView(packet.state);
    }
}

void GuildController::onSCGuildImpeachInfo(const SC_GUILD_IMPEACH_INFO& packet) {
    getModel().setImpeachInfo(packet.responded, packet.total, packet.end_time);
}

// The invitation is not stored in the model: it is only passed on as an event, so it is lost if
// nobody is listening at that moment.
void GuildController::onSCGuildInvite(const SC_GUILD_INVITE& packet) {
    fireGlobalEvent(Event::ShowGuildInvite{.invite_name = packet.invite_name,
                                           .id = packet.id,
                                           .guild_id = packet.guild_id,
                                           .fight = packet.fight,
                                           .rank = packet.rank,
                                           .guild_name = packet.guild_name});
}

// The guild window is closed before the model drops the guild, so it is not left open over data
// that has gone.
void GuildController::onSCQuitGuild(const SC_QUIT_GUILD&) {
    TipController::get().showMsgOnNode(lang(text::GuildYouLeft));
    closeGuildView();
    getModel().quitGuild();
}

void GuildController::onSCGuildAward(const SC_GUILD_AWARD& packet) {
    getModel().setIsGetedWelfare(packet.welfare);
}

void GuildController::onSCChangeNameInfo(const SC_CHANGE_NAME_INFO& packet) {
    getModel().setIsRenameFree(packet.is_free == 1);
}

// The model gets the bare result code, failures included. Whether the next renaming is free is
// asked again after any result, as a successful one may have used up the free change.
void GuildController::onSCRename(const SC_RENAME& packet) {
    getModel().guildRename(packet.result);
    sendChangeNameInfo();
    GuildAnswers::show(RENAME_RESULTS, packet.result);
}

void GuildController::onSCCreateGuild(const SC_CREATE_GUILD& packet) {
    GuildAnswers::show(CREATE_RESULTS, packet.result);
}

void GuildController::onSCApplyGuild(const SC_APPLY_GUILD& packet) {
    GuildAnswers::show(APPLY_RESULTS, packet.result);
}

// A refusal is told at once and ends here; only success goes on to the delayed text and the list.
void GuildController::onSCQuickApply(const SC_QUICK_APPLY& packet) {
    if (packet.result != QUICK_APPLY_OK) {
        GuildAnswers::show(QUICK_APPLY_RESULTS, packet.result);
        return;
    }
    // The callback is tied to _quickApplyMessage so that backLogin can drop it. It uses the
    // constant and not the packet, which is only a reference and may be gone when the delay ends.
    game().timer().delayCallback(QUICK_APPLY_MESSAGE_DELAY,
                                 {_quickApplyMessage, [] { GuildAnswers::show(QUICK_APPLY_RESULTS, QUICK_APPLY_OK); }});
    // The answer names the page of the guild list that it concerns; the page is fetched only if
    // the model lacks it, which saves a request when the player has already browsed there.
    if (!getModel().hasGuildListPage(packet.page)) sendGuildList(packet.page);
}

void GuildController::onSCRetGuildInvite(const SC_RET_GUILD_INVITE& packet) {
    GuildAnswers::show(INVITE_RESULTS, packet.result);
}

void GuildController::onSCChangeGuildNotice(const SC_CHANGE_GUILD_NOTICE& packet) {
    GuildAnswers::show(NOTICE_RESULTS, packet.result);
}

void GuildController::onSCAgreeApplyReply(const SC_AGREE_APPLY_REPLY& packet) {
    GuildAnswers::show(AGREE_RESULTS, packet.result);
}
