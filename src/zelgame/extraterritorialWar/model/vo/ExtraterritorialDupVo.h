// The field dungeons as the dungeon window lists them, one row of region_dup each, their groups of region_point,
// and their red dots: tickets of a dungeon's group held while its entrance has not been opened since they changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

struct RegionDupRow;
struct RegionPointRow;
struct BagRefreshInfo;

class ExtraterritorialDupVo {
public:
    /// Whether an NPC opens a field dungeon's entrance, and which.
    struct DupNpc {
        bool isDupNpc = false;
        int dupId = 0;
    };

    ExtraterritorialDupVo();

    const std::vector<RegionDupRow>& getDupDataList() const;
    /// 1 for a dungeon without a row.
    int getDupIndexByDupId(int dupId) const;
    DupNpc checkIsDupNpc(int npcId) const;
    static std::int64_t getTicketNumByDupId(int pointId);
    /// The tickets held of the dungeon's whole group, each ticket item counted once.
    std::int64_t getTotalTicket(int dupId) const;
    std::vector<Ptr<const RegionPointRow>> getDupListByGroup(int group) const;
    static std::string getDupNameImgUrl(int position);
    static std::string getDupBgImgUrl(int position);
    /// Opening the entrance marks it and announces the dungeon's red dot.
    void setEntranceViewOpenState(int dupId, bool opened);
    bool getEntranceViewOpenState(int dupId) const;
    /// A change of a field dungeon's ticket unmarks that dungeon's entrance; true when any ticket changed.
    bool checkTicketCountEnough(const BagRefreshInfo& change);
    bool getDupRedDotState(int dupId) const;
    bool getAllDupRedDotState() const;

private:
    std::map<int, int> _dupIndexList;
    std::map<int, int> _dupNpcList;
    std::map<int, std::vector<Ptr<const RegionPointRow>>> _dupCfg;
    std::map<int, bool> _entranceViewOpenStateList;
    std::map<int, std::vector<int>> _dupTicketTidList;
};
