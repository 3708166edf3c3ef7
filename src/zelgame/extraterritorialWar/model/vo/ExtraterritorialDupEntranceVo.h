// The entrance points of the field dungeons, by group and difficulty, with the tests the entrance windows make
// (forerunner passed, level, tickets) and the dungeon a group recommends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct RegionPointRow;

class ExtraterritorialDupEntranceVo {
public:
    /// A group's difficulties from 1, each with its dungeons by rising id.
    using Difficulties = std::map<int, std::vector<Ptr<const RegionPointRow>>>;

    struct TicketTest {
        bool isEnough = false;
        int cost = 0;
        std::int64_t held = 0;
    };
    struct LevelTest {
        bool isEnough = false;
        int minLevel = 0;
    };
    struct TicketIcon {
        std::string icon;
        int itemTid = 0;
    };

    ExtraterritorialDupEntranceVo();

    /// The difficulties of the dungeon's group; empty for a dungeon without a point.
    const Difficulties& getEntranceConfigDataByDupId(int dupId) const;
    std::vector<RewardRecord> getEntranceAwardListConfigData(int dupId) const;
    int getEntranceDupLevelByDupId(int dupId) const;
    int getEntrancePreDupIdByDupId(int dupId) const;
    std::string getEntranceDupNameByDupId(int dupId) const;
    static int getEntranceDupMinLvByDupId(int dupId);
    static bool isPassDupByDupId(int dupId);
    bool isPassPreDupByCurDupId(int dupId) const;
    bool hasNextDup(int dupId) const;
    TicketTest isDupTicketEnoughByDupId(int dupId) const;
    static LevelTest isDupLvEnoughByDupId(int dupId);
    /// From the highest difficulty down to 2, the first dungeon of the first one open to the player with tickets
    /// enough; else the first of difficulty 1.
    int getPlayerRecommendDupIdByDupId(int dupId) const;
    static std::string getEntranceLevelIconPic(int difficulty);
    static std::string getEntranceLevelNamePic(int difficulty);
    static std::string getEntranceLevelName(int difficulty);
    TicketIcon getEntranceTicketIconPicByDupId(int dupId) const;

private:
    std::map<int, Difficulties> _entranceConfigData;
};
