// What the girl box and the super box have in common: their free draw, prices, draw card, last prizes and two logs.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/DrawProtocol.h"

struct BeautyLookingShowCfgRow;

class LotteryBoxState {
public:
    /// Draw kinds of the result window and `checkLotteryEnable`.
    static constexpr int ONCE = 1;
    static constexpr int TEN_TIMES = 2;
    /// Log types of the requests and replies.
    static constexpr int PERSONAL_LOG = 0;
    static constexpr int SERVER_LOG = 1;

    int getOnceFreeCount() const { return _onceFreeCount; }
    std::int64_t getOnceGoldCost() const { return _onceGoldCost; }
    std::int64_t getTenTimesGoldCost() const { return _tenTimesGoldCost; }
    int getOnceConsumeItemTid() const { return _onceConsumeItemTid; }
    int getOnceConsumeItemCount() const { return _onceConsumeItemCount; }
    const std::vector<DrawAwardEntry>& getAwardDataList() const { return _awardDataList; }
    const std::vector<DrawLogEntry>& getPersonLogDataList() const { return _personLogDataList; }
    const std::vector<DrawLogEntry>& getAllServiceLogDataList() const { return _allServiceLogDataList; }
    /// The showcase, with `position` from 1; empty past its end.
    const BeautyLookingShowCfgRow* getPetItemDataList(int position) const;
    const std::vector<const BeautyLookingShowCfgRow*>& getPetItemDataList() const { return _petItemDataList; }

    bool hasOnceFreeCount() const { return _onceFreeCount > 0; }
    /// At least one unexpired card, whatever a draw takes.
    bool hasEnoughConsumeItemInBag() const;
    /// Whether a draw of the kind can be paid: with a card or the free draw for one, else with gold (not bound gold).
    bool checkLotteryEnable(int drawKind) const;

    /// Stores the log of the type (others are dropped) and reports it.
    void updateLogData(int logType, const std::vector<DrawLogEntry>& logDataList);
    /// Class 1 is the girl box's, 2 the super box's; by card ascending.
    void loadShowcase(int showcaseClass);

protected:
    void storePrices(int onceFreeCount, std::int64_t onceGoldCost, std::int64_t tenTimesGoldCost,
                     int onceConsumeItemTid, int onceConsumeItemCount);

    int _onceFreeCount = 0;
    std::int64_t _onceGoldCost = 0;
    std::int64_t _tenTimesGoldCost = 0;
    int _onceConsumeItemTid = 0;
    int _onceConsumeItemCount = 0;
    std::vector<const BeautyLookingShowCfgRow*> _petItemDataList;
    std::vector<DrawAwardEntry> _awardDataList;
    std::vector<DrawLogEntry> _personLogDataList;
    std::vector<DrawLogEntry> _allServiceLogDataList;
};
