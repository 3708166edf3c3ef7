// The state of the destiny gift box and the nine-day treasure, one topic each: their boards, the destiny progress,
// logs and draw lock, the last prizes, and the red dots of the HUD's entries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "core/mvc/RequestLatch.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/destinyGiftBox/model/RingBoard.h"

/// The destiny gift box: its board, progress toward the super award, logs and the lock that holds one draw.
class DestinyBoxState {
public:
    void storePanel(const SC_DESTINY_BOX_PANEL& panel);
    /// Frees the lock; true when the price of its draw type changed.
    bool storeDraw(const SC_DESTINY_BOX_DRAW& draw);
    /// Stores the log of its type; another type stores nothing.
    void storeLog(int logType, const std::vector<DestinyBoxLogEntry>& logs);

    const RingBoard& board() const { return _board; }
    int getCurProgress() const { return _curProgress; }
    int getTotalProgress() const { return _totalProgress; }
    bool isProgressFull() const { return _totalProgress > 0 && _curProgress >= _totalProgress; }
    const std::vector<DestinyBoxAwardEntry>& getDrawItemList() const { return _rewardList; }
    const std::vector<DestinyBoxLogEntry>* getLogInfoByType(int logType) const;
    int getCurDrawType() const { return _curRewardType; }
    void setCurDrawType(int drawType) { _curRewardType = drawType; }
    bool getDrawStateLock() const { return _drawStateLock; }
    /// Reports only a change.
    void setDrawStateLock(bool isLocked);

private:
    RingBoard _board;
    int _curProgress = 0;
    int _totalProgress = 0;
    int _curRewardType = 0;
    std::vector<DestinyBoxAwardEntry> _rewardList;
    std::vector<DestinyBoxLogEntry> _selfRewardLog;
    std::vector<DestinyBoxLogEntry> _allServerRewardLog;
    bool _drawStateLock = false;
};

/// The nine-day treasure: its board, its last prizes and the latch that holds one draw.
class NineDayState {
public:
    void storePanel(const SC_NINE_DAY_TREASURE_PANEL& panel);
    /// Frees the latch; true when the price of its draw type changed.
    bool storeDraw(const SC_NINE_DAY_TREASURE& draw);

    const RingBoard& board() const { return _board; }
    const std::vector<DestinyBoxAwardEntry>& getAwardList() const { return _awardList; }
    RequestLatch& drawLatch() { return _drawLatch; }
    /// Counts the replies, so that a window can tell this draw's from the last.
    int getReplyCount() const { return _replies; }

private:
    RingBoard _board;
    std::vector<DestinyBoxAwardEntry> _awardList;
    RequestLatch _drawLatch;
    int _replies = 0;
};

class DestinyGiftBoxModel : public BaseModel {
public:
    DestinyBoxState& destiny() { return _destiny; }
    const DestinyBoxState& destiny() const { return _destiny; }
    NineDayState& nineDay() { return _nineDay; }
    const NineDayState& nineDay() const { return _nineDay; }

    /// The two tabs of a record window: the player's own, then the whole server's treasures.
    static std::vector<std::pair<std::string, int>> getLogTypeList();
    /// The bag's destiny fragments.
    static std::int64_t getSuiPianNum();
    /// A free draw of the destiny box, or its fragments can be exchanged.
    bool isRedOnFunc() const;
    bool checkNineDayTreasureRed() const { return _nineDay.board().hasFreeDraw(); }
    /// Whether the player's gold pays a draw of the type, of the destiny box and of the nine-day treasure.
    bool checkHasGold(int drawType) const { return _destiny.board().canPay(drawType); }
    bool checkGold(int drawType) const { return _nineDay.board().canPay(drawType); }
    static bool isRedOnSuiPian();
    static bool isRedNineDayTreasureOnSuiPian();

    /// Back to the start: nothing of the last account is kept.
    void reset();

private:
    DestinyBoxState _destiny;
    NineDayState _nineDay;
};
