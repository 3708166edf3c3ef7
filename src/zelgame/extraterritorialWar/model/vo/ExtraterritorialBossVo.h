// The field bosses of the extraterritorial field, one a difficulty: their table rows by position, the difficulty of
// each boss dungeon, and the player's tickets, entry deadlines and entries, which the dungeon frame reports.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ExtraterritorialWarProtocol.h"

struct RegionBossRow;
struct TicketBoughtRecord;
struct BossLimitTimeRecord;
struct BossEnteredRecord;
struct BossParticipantsRecord;

class ExtraterritorialBossVo {
public:
    /// The row at a position from 1, which is also its difficulty; empty past the table.
    Ptr<const RegionBossRow> getBossData(int position) const;
    /// 1 for a dungeon that is no field boss's.
    int getBossDifficulty(int dupId) const;
    /// Empty beyond the named difficulties.
    std::string getBossDifficultyDesc(int dupId) const;
    /// The position of a boss dungeon's row; empty for a dungeon without one.
    std::optional<int> positionOf(int dupId) const;

    void updateBossMainViewData(std::int64_t nextTime, const std::vector<BossParticipantsRecord>& records);
    void updateNextBossRefreshTime(std::int64_t nextTime) { _nextBossRefreshTime = nextTime; }
    /// Each boss that changed announces its row's position.
    void updateBossData(const std::vector<BossParticipantsRecord>& records);
    std::int64_t getNextBossRefreshTime() const { return _nextBossRefreshTime; }
    bool getBossStatus(int dupId) const;
    Ptr<const BossParticipantsRecord> getParticipantsData(int dupId) const;
    bool getIsBossOpening() const;
    bool getIsBossParticipantsFull(int dupId) const;
    /// All places of an opening, those taken with tickets, and the extra ones bought with gold.
    static int getParticipantsMaxCount();
    static int getParticipantsExtraLimitCount();
    static int getParticipantsExtraMaxCount();

    /// Each list only when the packet carries it. Limits that change announce their row's position.
    void updateTicketBoughtData(const std::optional<std::vector<TicketBoughtRecord>>& bought,
                                const std::optional<std::vector<BossLimitTimeRecord>>& limits,
                                const std::optional<std::vector<BossEnteredRecord>>& entered);
    int getBossTicketBoughtCount(int dupId) const;
    /// As many as the row has prices.
    int getBossTicketBoughtMaxCount(int dupId) const;
    bool getIsBossTicketCountBoughtFull(int dupId) const;
    std::int64_t getBossLimitTime(int dupId) const;
    bool getIsAtTheBossLimitTime(int dupId) const;
    bool getIsBossEntered(int dupId) const;
    std::vector<int> getBossTicketTidList() const;
    static std::int64_t getBossTicketInBag(int itemId);
    /// Whether the tickets held let the player enter the boss of that position.
    bool getIsBossTicketEnough(int position) const;
    /// The gold of an extra place: the extra price, and the next ticket's price when the tickets held fall short.
    std::int64_t getEnterDupGoldCost(int position) const;
    /// The hardest difficulty the player's level reaches with tickets enough, else the hardest it reaches, else 1.
    int getDefaultBossDifficultyIndex() const;
    int getMinBossOpenLevel() const;
    bool checkIsBossNpc(int npcId) const;
    /// Where the boss's NPC stands: the map and the position of the first row.
    struct NpcPlace {
        int mapId = 0;
        int x = 0;
        int y = 0;
    };
    std::optional<NpcPlace> getBossNpcData() const;
    /// The row's drop awards; with an entry number, that entry alone.
    std::vector<RewardRecord> getBossAwardDataList(int position, std::optional<int> entry = {}) const;

private:
    std::int64_t _nextBossRefreshTime = 0;
    std::map<int, BossParticipantsRecord> _participantsDataList;
    std::map<int, int> _ticketBoughtCountList;
    std::map<int, std::int64_t> _bossLimitTimeList;
    std::map<int, int> _bossEnterStateList;
};
