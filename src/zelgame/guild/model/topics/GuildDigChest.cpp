/*
 * Holds the player's own dig chests and the guild's chests asking for help, and derives from them
 * whether the player can dig, help or collect. placePlayerBox() rebuilds the own record from each
 * packet, and the tests read that record together with the server time and the VIP level. Without
 * a record they answer false, zero or an empty list. The red-dot tests combine the smaller tests,
 * and isNeedIgnoreRedDot() mutes them for a while after leave_time.
 */
#include "zelgame/guild/model/topics/GuildDigChest.h"

#include <algorithm>
#include <tuple>

#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr int VIP_FOR_MORE_DIGS = 3;
constexpr int DIG_FROM_HOUR = 10;
constexpr int DIG_UNTIL_HOUR = 22;
/// Who left a guild must wait this long before digging for a new one.
constexpr std::int64_t SETTLING_SECONDS = 24 * Time::HOUR;

enum AwardState { OPENING = 0, READY = 1 };

// Smaller ids sort first: ready chests, then opening ones, then those in any other state.
int sortIdOf(int awardState) {
    if (awardState == READY) return 1;
    return awardState == OPENING ? 2 : 3;
}

std::int64_t now() {
    return GameData::get().getServerTime();
}

}  // namespace

int GuildDigChest::getDipTotalTimes() const {
    if (!guildPlayerBox) return 0;
    // Strictly above 3: level 3 still gets the lower tier's count, and level 4 the higher one's.
    const bool isHighVip = VipController::getModel().getVipLv() > VIP_FOR_MORE_DIGS;
    return isHighVip ? guildPlayerBox->info.dig_times_gt_vip3 : guildPlayerBox->info.dig_times_lt_vip3;
}

const std::vector<GuildBoxEntry>& GuildDigChest::getMyGuildBoxList() {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<GuildBoxEntry> none;
    if (!guildPlayerBox) return none;
    std::ranges::stable_sort(guildPlayerBox->box_list, [](const GuildBoxEntry& a, const GuildBoxEntry& b) {
        // Within one sort id, chests without a helper come first, then those with the earlier
        // award time. The sort changes box_list itself, while award_state_list keeps the packet's
        // order, so an index into one does not fit the other.
        return std::tuple(a.sortId, a.hasBeenHelped, a.record.award_time) <
               std::tuple(b.sortId, b.hasBeenHelped, b.record.award_time);
    });
    return guildPlayerBox->box_list;
}

bool GuildDigChest::isHaveBoxListAward() const {
    return guildPlayerBox && std::ranges::any_of(guildPlayerBox->box_list, [](const GuildBoxEntry& box) {
               return box.record.award_state == READY;
           });
}

bool GuildDigChest::isHelpBoxRed() const {
    return guildPlayerBox && !HelpingBoxList.empty() && guildPlayerBox->info.left_help_times > 0 &&
           guildPlayerBox->info.can_help == 1;
}

bool GuildDigChest::isInDigWindowOfDay(std::int64_t time) {
    const Time::Date date = Time::toDate(time);
    // Minutes become a fraction of the hour and seconds are ignored, so digging is open from 10:00
    // through the whole minute of 22:00; 22:01 gives about 22.02 and is closed.
    const double hours = date.hour + date.min / 60.0;
    return hours >= DIG_FROM_HOUR && hours <= DIG_UNTIL_HOUR;
}

bool GuildDigChest::isCanGetBox() const {
    if (!guildPlayerBox) return false;
    const GuildPlayerBoxInfo& info = guildPlayerBox->info;
    // box_times is what has been used: a total of 5 with 5 used leaves 0, and no chest can be dug.
    const bool chestsLeft = getDipTotalTimes() - info.box_times > 0;
    const bool settled = now() - info.quit_guild_time >= SETTLING_SECONDS;
    return isInDigWindowOfDay(now()) && chestsLeft && info.can_open == 1 && settled;
}

bool GuildDigChest::isGuildDipRed() const {
    return guildPlayerBox && (isCanGetBox() || isHelpBoxRed() || isHaveBoxListAward());
}

// True for a chest still below TOP_QUALITY with a free refresh left, not for one already at the
// top.
bool GuildDigChest::isTopestBox() const {
    if (!guildPlayerBox || guildPlayerBox->info.box_tid == TOP_QUALITY) return false;
    return guildPlayerBox->info.left_free_refresh_times > 0;
}

bool GuildDigChest::isOnIgnoreTimeInGuild() const {
    return isCanGetBox() || isTopestBox() || isHelpBoxRed();
}

bool GuildDigChest::isNeedIgnoreRedDot() {
    if (!leave_time) return false;
    if (now() - *leave_time < IGNORE_SECONDS) return true;
    // The expired time is cleared on the first call after the period, so later calls return at
    // once. This write keeps the method from being const.
    leave_time.reset();
    return false;
}

void GuildDigChest::initGuildHelpingBoxList(const std::vector<GuildHelpingBoxRecord>& records) {
    HelpingBoxList = records;
    fireGlobalEvent(Event::GuildHelpingBoxListUpdate{});
}

void GuildDigChest::removeOneHelpingBox(std::int64_t boxId) {
    const auto found = std::ranges::find(HelpingBoxList, boxId, &GuildHelpingBoxRecord::box_id);
    // An unknown id removes nothing, yet the event below still fires.
    if (found != HelpingBoxList.end()) HelpingBoxList.erase(found);
    fireGlobalEvent(Event::GuildHelpingBoxListUpdate{});
}

void GuildDigChest::initGuildHepledBoxList(int kind, const std::vector<GuildHelpedBoxRecord>& records) {
    helpedBoxKind = kind;
    HelpedBoxList = records;
    fireGlobalEvent(Event::GuildHelpedBoxListUpdate{});
}

void GuildDigChest::updateBoxHelpReply(int result) {
    if (result == 1) fireGlobalEvent(Event::GuildBoxHelpReply{});
}

bool GuildDigChest::placePlayerBox(const GuildPlayerBoxInfo& info) {
    // The old size must be read before the record is replaced further down.
    const std::size_t before = guildPlayerBox ? guildPlayerBox->box_list.size() : 0;
    const bool hadRecord = guildPlayerBox.has_value();
    GuildPlayerBox box{.info = info};
    for (const GuildBoxRecord& record : info.box_list) {
        // A helper id of "0" stands for no helper. The sort id is fixed here from the award state,
        // so a changed state needs a new packet to move the chest.
        box.box_list.push_back(
            {.record = record, .sortId = sortIdOf(record.award_state), .hasBeenHelped = record.helper_id != "0"});
        box.award_state_list.push_back(record.award_state);
    }
    guildPlayerBox = std::move(box);
    // Reports whether a chest was added: growing from 2 to 3 gives true, but the first record
    // gives false however many chests it holds, as nothing earlier exists to compare with.
    return hadRecord && guildPlayerBox->box_list.size() > before;
}
