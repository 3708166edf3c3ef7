// The guild controller's dig chests: the window's entry, its requests and the answers.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildAnswers.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/GuildJoinView.h"
#include "zelgame/guild/view/dig/GuildDigChestView.h"

namespace {

// Pages are counted from 1 here, and only this first page of ten records is ever requested.
constexpr int HELPED_FIRST_PAGE = 1;
constexpr int HELPED_PAGE_SIZE = 10;
constexpr int DIG_KIND = 0;
constexpr int CLEARED = 0;
constexpr int HELPED = 0;
// The position is the code of the dig answer: 0 is a chest dug, 2 too little gold, 5 a player
// without a guild, and 6 shows nothing.
constexpr int OPEN_BOX_RESULTS[]{text::DigChestDug,    text::DigNoDigsLeft,   text::NotEnoughGold,
                                 text::DigCoolingDown, text::DigOutsideHours, text::DigNotInGuild};
// Shared by the answers about the digging and the helping cooldown, so a change here alters both.
constexpr int CLEAR_CD_RESULTS[]{text::DigCooldownCleared, text::DigCooldownClearNoGold, text::DigNoCooldown};
constexpr int HELP_RESULTS[]{text::DigHelped, text::DigNoHelpsLeft, text::DigHelpCoolingDown,
                             text::GuildRequestNoLongerValid};

}  // namespace

// The record is requested before the window opens, but its answer comes later, so the window first
// shows what the model already holds.
void GuildController::openGuildBoxView() {
    if (!mayOpenActivity()) return;
    sendPlayerBox();
    game().ui().open<GuildDigChestView>();
}

// Both conditions matter: without the info page nobody needs the record, and with the dig window
// open this refresh is left out.
void GuildController::refreshGuildView() {
    if (game().ui().isOpened<GuildJoinView>() && !game().ui().isOpened<GuildDigChestView>()) sendPlayerBox();
}

void GuildController::sendPlayerBox() {
    sendNetMsg(CS_PLAYER_BOX{});
}

// A request that finds the latch taken is dropped, not queued; the latch is free again once
// onSCRefreshBox has run.
void GuildController::sendRefreshBox() {
    // A second tap before the answer would pay for a second refresh.
    if (!_refreshing.take()) return;
    sendNetMsg(CS_REFRESH_BOX{});
}

void GuildController::sendGuildOpenBox() {
    sendNetMsg(CS_GUILD_OPEN_BOX{.kind = DIG_KIND});
}

void GuildController::sendClearOpenBoxCd() {
    sendNetMsg(CS_CLEAR_OPEN_BOX_CD{});
}

void GuildController::sendInviteHelpBox(std::int64_t boxId) {
    sendNetMsg(CS_INVITE_HELP_BOX{.box_id = boxId});
}

void GuildController::sendBoxAward(std::int64_t boxId) {
    sendNetMsg(CS_BOX_AWARD{.box_id = boxId});
}

void GuildController::sendBoxList() {
    sendNetMsg(CS_BOX_LIST{});
}

void GuildController::sendHelpBox(const std::string& ownerId, std::int64_t boxId) {
    sendNetMsg(CS_HELP_BOX{.owner_id = ownerId, .box_id = boxId});
}

void GuildController::sendClearBoxCd() {
    sendNetMsg(CS_CLEAR_BOX_CD{});
}

// The flag travels as a number, 1 for the player's own records and 0 for all.
void GuildController::sendHelpedBoxList(bool onlyMine) {
    sendNetMsg(
        CS_HELPED_BOX_LIST{.page = HELPED_FIRST_PAGE, .page_size = HELPED_PAGE_SIZE, .only_mine = onlyMine ? 1 : 0});
}

// Copies the packet field by field into the model's own record. The initializers have to stay in
// the order of that record's declaration, or the code does not compile.
void GuildController::onSCPlayerBox(const SC_PLAYER_BOX& packet) {
    getModel().initGuildPlayerBoxInfo({.box_times = packet.box_times,
                                       .left_free_refresh_times = packet.left_free_refresh_times,
                                       .box_tid = packet.box_tid,
                                       .box_list = packet.box_list,
                                       .left_help_times = packet.left_help_times,
                                       .next_help_time = packet.next_help_time,
                                       .can_help = packet.can_help,
                                       .clear_cd_yb = packet.clear_cd_yb,
                                       .total_free_refresh_times = packet.total_free_refresh_times,
                                       .dig_times_lt_vip3 = packet.dig_times_lt_vip3,
                                       .dig_times_gt_vip3 = packet.dig_times_gt_vip3,
                                       .next_open_time = packet.next_open_time,
                                       .can_open = packet.can_open,
                                       .quit_guild_time = packet.quit_guild_time,
                                       .total_help_times = packet.total_help_times});
}

// The latch is released first and for any code, so a failed refresh or a window closed meanwhile
// cannot block the next one. The code goes to the window, if there is one, which deals with it.
void GuildController::onSCRefreshBox(const SC_REFRESH_BOX& packet) {
    _refreshing.release();
    if (const auto view = game().ui().findView<GuildDigChestView>()) view->refreshBoxCallback(packet.code);
}

// Only tells the result; the chest record is not touched or requested here.
void GuildController::onSCGuildOpenBox(const SC_GUILD_OPEN_BOX& packet) {
    GuildAnswers::show(OPEN_BOX_RESULTS, packet.code);
}

// Only a cleared cooldown refreshes the window; a refusal changes nothing on display beyond its
// text.
void GuildController::onSCClearOpenBoxCd(const SC_CLEAR_OPEN_BOX_CD& packet) {
    GuildAnswers::show(CLEAR_CD_RESULTS, packet.code);
    if (packet.code != CLEARED) return;
    if (const auto view = game().ui().findView<GuildDigChestView>()) view->refreshGetBoxInfo();
}

// Codes without a text of their own are folded into the last entry, so this answer always says
// something: 0 and 1 stay as they are, while 5 and -1 both become 2. Without the folding, show
// would ignore them. OTHER must remain the last index of the table.
void GuildController::onSCClearBoxCd(const SC_CLEAR_BOX_CD& packet) {
    constexpr int OTHER = 2;
    GuildAnswers::show(CLEAR_CD_RESULTS, std::min(packet.code < 0 ? OTHER : packet.code, OTHER));
}

void GuildController::onSCBoxHelpReply(const SC_BOX_HELP_REPLY& packet) {
    getModel().updateBoxHelpReply(packet.result);
}

void GuildController::onSCBoxList(const SC_BOX_LIST& packet) {
    getModel().initGuildHelpingBoxList(packet.list);
}

// The chest leaves the list of those waiting for help only on success. After a refusal it stays,
// even when the text says that the request is no longer valid.
void GuildController::onSCHelpBox(const SC_HELP_BOX& packet) {
    if (packet.code == HELPED) getModel().removeOneHelpingBox(packet.box_id);
    GuildAnswers::show(HELP_RESULTS, packet.code);
}

// The kind is passed on with the list, so the model can tell which of the two record lists has
// arrived.
void GuildController::onSCHelpedBoxList(const SC_HELPED_BOX_LIST& packet) {
    getModel().initGuildHepledBoxList(packet.kind, packet.list);
}
