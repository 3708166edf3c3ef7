// The player's dig chests, the mates' chests that ask for help, and the tests behind the dig-chest red dots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/GuildProtocol.h"

struct GuildBoxEntry {
    GuildBoxRecord record;
    /// 1 ready to claim, 2 opening, 3 claimed.
    int sortId = 3;
    bool hasBeenHelped = false;
};

/// The dig-chest record, in the order of its packet.
struct GuildPlayerBoxInfo {
    int box_times = 0;
    int left_free_refresh_times = 0;
    /// The quality on offer, 1 to 5.
    int box_tid = 1;
    std::vector<GuildBoxRecord> box_list{};
    int left_help_times = 0;
    std::int64_t next_help_time = 0;
    int can_help = 0;
    std::int64_t clear_cd_yb = 0;
    int total_free_refresh_times = 0;
    int dig_times_lt_vip3 = 0;
    int dig_times_gt_vip3 = 0;
    std::int64_t next_open_time = 0;
    int can_open = 0;
    std::int64_t quit_guild_time = 0;
    int total_help_times = 0;
};

struct GuildPlayerBox {
    GuildPlayerBoxInfo info;
    std::vector<GuildBoxEntry> box_list;
    std::vector<int> award_state_list;
};

class GuildDigChest {
public:
    static constexpr int TOP_QUALITY = 5;
    /// How long the dots stay muted after the player left the dig window with something to do.
    static constexpr std::int64_t IGNORE_SECONDS = 600;

    /// Empty until the first record.
    std::optional<GuildPlayerBox> guildPlayerBox;
    std::vector<GuildHelpingBoxRecord> HelpingBoxList;
    std::vector<GuildHelpedBoxRecord> HelpedBoxList;
    int helpedBoxKind = 0;
    bool isOnlyShowMeHelp = false;
    /// When the last call for help was accepted.
    std::int64_t serverTime = 0;
    std::optional<std::int64_t> leave_time;
    bool getBoxTips = true;

    int getDipTotalTimes() const;
    /// Sorted in place: ready first, then opening, then claimed; unhelped before helped; then the earlier.
    const std::vector<GuildBoxEntry>& getMyGuildBoxList();
    bool isHaveBoxListAward() const;
    bool isHelpBoxRed() const;
    bool isCanGetBox() const;
    bool isGuildDipRed() const;
    /// Whether a free quality upgrade is possible.
    bool isTopestBox() const;
    bool isOnIgnoreTimeInGuild() const;
    /// Clears the mute once it has run out.
    bool isNeedIgnoreRedDot();

    void initGuildHelpingBoxList(const std::vector<GuildHelpingBoxRecord>& records);
    void removeOneHelpingBox(std::int64_t boxId);
    void initGuildHepledBoxList(int kind, const std::vector<GuildHelpedBoxRecord>& records);
    void updateBoxHelpReply(int result);

    /// From 10:00 to 22:00:59, local time.
    static bool isInDigWindowOfDay(std::int64_t time);

protected:
    /// Answers whether the chest list grew since the record before.
    bool placePlayerBox(const GuildPlayerBoxInfo& info);
    void resetDigChest() { *this = GuildDigChest(); }
};
