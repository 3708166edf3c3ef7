/*
 * Turns guild ranks, flags and the model's state into what the guild windows show: titles, tabs,
 * menu buttons and red dots. The red-dot tests read the shared GuildModel afresh on each call and
 * store no result of their own, so a window has to ask again after a change. The page-level test
 * for the info tab joins three narrower ones. The warehouse reminder also depends on a time kept
 * in the preferences, which changeGuildWarehouseCheckTime() writes and guildWareHouseRedDot()
 * reads under the same key.
 */
#include "zelgame/guild/model/constData/GuildDefine.h"

#include <array>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/guild.h"
#include "params/hud.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"

namespace GuildDefine {

namespace {

constexpr const char* WAREHOUSE_CHECK_KEY = "GuildWarehouseCheckTime";

GuildModel& model() {
    return GuildController::getModel();
}

// The player id leads the key, so players sharing one device's preferences keep separate check
// times. Reader and writer must both build the key here.
std::string warehouseCheckKey() {
    return MainPlayData::get().getPlayerId() + WAREHOUSE_CHECK_KEY;
}

// The isPosition() test matters: -1, the rank without an own member record, would otherwise pass
// as being at most 2.
bool isOfficer(int rank) {
    return isPosition(rank) && rank <= GUILD_POSITION_DEPUTYMAST;
}

}  // namespace

std::string GuildPositionName(int rank) {
    // The order must follow the Position enumeration, whose numbering starts at 1 for the master.
    static constexpr std::array NAMES{text::GuildJobMaster, text::GuildJobDeputy, text::GuildJobElder,
                                      text::GuildJobElite, text::GuildJobMember};
    const auto name = findNth(NAMES, rank);
    return name ? lang(*name) : "";
}

int GUILD_WAREHOUSE_MAXNUM() {
    return ConfigManager::getSystemParam(param::GuildWarehouseCapacity);
}

std::string shortFightText(std::int64_t fight) {
    constexpr std::int64_t HUNDRED_MILLION = 100'000'000;
    constexpr std::int64_t TEN_MILLION = 10'000'000;
    // Exactly 100,000,000 still prints as the plain number; the short form begins one above it.
    if (fight <= HUNDRED_MILLION) return std::to_string(fight);
    const std::int64_t whole = fight / HUNDRED_MILLION;
    // The remainder is cut to a single digit: 1,299,999,999 gives whole 12 and tenth 9, so
    // "12.9亿". A tenth of 0 is left out, so 1,200,000,000 reads "12亿".
    const std::int64_t tenth = fight % HUNDRED_MILLION / TEN_MILLION;
    return std::to_string(whole) + (tenth != 0 ? "." + std::to_string(tenth) : "") + "亿";
}

// The red-dot tests are handed over as functions, not as results, so they can be run again while
// the list is in use.
TabList TAB_LIST() {
    return {
        {.pageName = "GuildJoinView", .tabName = lang(text::GuildTabInfo), .showRedDot = guildJoinViewRedDot},
        {.pageName = "GuildMemberView", .tabName = lang(text::GuildTabMembers), .showRedDot = guildMemberUIRedDot},
        {.pageName = "GuildListView", .tabName = lang(text::GuildTabList), .showRedDot = guildListUIRedDot},
    };
}

std::vector<PlayerBtnFunction> guildMenuButtons(int viewerRank, int memberRank) {
    using enum PlayerBtnFunction;
    std::vector<PlayerBtnFunction> buttons;
    // A rank that is unknown, or outside the five, allows nothing and is allowed nothing.
    if (!isPosition(viewerRank) || !isPosition(memberRank) || viewerRank >= memberRank) return buttons;
    // Viewer and member ranks have already been compared, so these lines look at the viewer alone.
    // Rank 2 facing rank 4 gets kick and appoint, rank 3 facing rank 4 gets appoint, and rank 4
    // facing rank 5 gets nothing.
    if (viewerRank < GUILD_POSITION_ELDERS) buttons.push_back(GuildKickOut);
    if (viewerRank <= GUILD_POSITION_ELDERS) buttons.push_back(GuildPosition);
    if (viewerRank == GUILD_POSITION_MAST) buttons.push_back(Demise);
    return buttons;
}

std::vector<PlayerBtnFunction> outsiderMenuButtons(const std::string& playerId) {
    using enum PlayerBtnFunction;
    const bool isFriend = FriendController::getModel().isMyFriend(playerId);
    return {CheckInfo, PrivateChat, InviteTeam, isFriend ? FriendDel : AddFriend};
}

std::vector<PlayerBtnFunction> guildMateMenuButtons(const std::string& playerId, int memberRank) {
    std::vector buttons = outsiderMenuButtons(playerId);
    // Without an own member record the viewer's rank is -1, so guildMenuButtons() adds nothing and
    // the general buttons remain.
    for (const PlayerBtnFunction button : guildMenuButtons(model().getMyGuildJobId(), memberRank)) {
        buttons.push_back(button);
    }
    return buttons;
}

bool guildInfoUIRedDot() {
    GuildModel& guild = model();
    if (!guild.getHasGuild()) return false;
    int sum = guild.getFlagValue(GUILD_FLAG_REWARD) + guild.getFlagValue(GUILD_FLAG_SKILL) +
              guild.getFlagValue(GUILD_WAREHOUSE);
    if (guild.guildPlayerBox) {
        // While the ignore period after leaving runs, a chest ready to collect is the one dig
        // reason that still counts; afterwards the full dig test applies. The call may also clear
        // an expired leave time, which is why the model is not const here.
        const bool dig = guild.isNeedIgnoreRedDot() ? guild.isHaveBoxListAward() : guild.isGuildDipRed();
        sum += dig ? 1 : 0;
    }
    return sum > 0;
}

bool guildMemberUIRedDot() {
    const GuildModel& guild = model();
    const int sum = guild.getFlagValue(GUILD_FLAG_REQUEST_LIST) + guild.getFlagValue(GUILD_FLAG_IMPEACH);
    return sum > 0 && guild.MASK_BUTTON_CLICK == 0;
}

bool guildAreaWarWelfareRedDot() {
    return model().getHasGuild() && AreaWarController::get().isCanGetWelfare();
}

bool guildJoinViewRedDot() {
    return guildAreaWarWelfareRedDot() || guildInfoUIRedDot() || guildWareHouseRedDot();
}

bool guildListUIRedDot() {
    return false;
}

bool guildWareHouseRedDot() {
    const GuildModel& guild = model();
    const std::string checked = game().preferences().getString(warehouseCheckKey(), "0");
    // A missing or unreadable entry becomes time 0, which is not today's date, so the reminder
    // stays possible.
    const auto checkTime = parseInteger(checked).value_or(0);
    const bool checkedToday = Time::IsSameDate(checkTime, GameData::get().getServerTime());
    // Without the own member record neither the rank nor the contribution allows the reminder.
    const bool mayApply = guild.selfVo && (isOfficer(guild.getMyGuildJobId()) ||
                                           guild.getMyDonateContribution() >=
                                               ConfigManager::getSystemParam(param::GuildWarehouseApplyContribution));
    const bool remind = guild.getGuildWareHouseCapacity() > 0 && !checkedToday && mayApply;
    // Pending applications light the dot even when the warehouse was checked today; the daily
    // check silences the reminder alone.
    return !guild.getGuildWareHouseApplyList().empty() || remind;
}

void changeGuildWarehouseCheckTime() {
    // Stored before the events go out, so a listener that runs guildWareHouseRedDot() again reads
    // the new time.
    game().preferences().setString(warehouseCheckKey(), std::to_string(GameData::get().getServerTime()));
    fireGlobalEvent(Event::GuildWareHouseCheckTimeChange{});
    fireGlobalEvent(Event::GuildFlagValueChange{});
}

}  // namespace GuildDefine
