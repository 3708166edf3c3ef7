// The festival card draw's state as the server reports it: the chances left, the cards turned up, the awards for
// numbers of draws, the award pool and the two logs; and the one draw that may be in flight.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "protocol/NewYearActivityProtocol.h"

class FestivalLottery {
public:
    static constexpr int CARD_COUNT = 9;
    static constexpr int LOG_LENGTH = 20;
    static constexpr int BAR_MAXIMUM = 8;

    /// A panel; true when it names no card, which starts a new deal.
    bool initPanel(const SC_SEND_FESTIVAL_DRAW_PANEL& panel);
    void setAccAwards(const std::vector<FestivalDrawAccAward>& awards) { _accAwards = awards; }
    /// A card turned; false for a position outside the board, which changes nothing.
    bool setCard(const SC_FESTIVAL_DRAW& draw);
    void setPool(const std::vector<RewardRecord>& pool) { _pool = pool; }
    /// New records go to the front of their log, oldest first, each id once; true when either list was given.
    bool mergeLogs(const std::vector<FestivalDrawLog>& personal, const std::vector<FestivalDrawLog>& server);

    int drawsLeft() const { return _panel.draws_left; }
    const SC_SEND_FESTIVAL_DRAW_PANEL& panel() const { return _panel; }
    /// The card's item; empty while it lies face down.
    Ptr<const RewardRecord> card(int position) const;
    bool isResetCards() const { return _cards.empty(); }
    /// Some face-up card holds this template and count.
    bool isAlreadyGotAward(int tid, std::int64_t num) const;
    /// Best quality first.
    std::vector<RewardRecord> pool() const;
    /// Ascending by the draws they need.
    std::vector<FestivalDrawAccAward> accAwards() const;
    /// The first claimable, else the first not reached, else the last claimed; empty without awards.
    std::optional<FestivalDrawAccAward> shownAccAward() const;
    /// The state of the position's award in ascending order; 0 for none.
    int accAwardState(int position) const;
    /// The awards reached or claimed, of `BAR_MAXIMUM`.
    int barValue() const;
    /// Ascending, with the claimed ones moved to the end.
    std::vector<FestivalDrawAccAward> accAwardWindowList() const;
    bool isRed() const;
    const std::vector<FestivalDrawLog>& personalLog() const { return _personal; }
    const std::vector<FestivalDrawLog>& serverLog() const { return _server; }

    /// Held from a draw's request until its answer, the server's error for it, or a resume.
    RequestLatch& drawLatch() { return _drawLatch; }
    /// Held likewise from an award's claim until the awards come back.
    RequestLatch& claimLatch() { return _claimLatch; }

    void reset() { *this = {}; }

private:
    static void merge(std::vector<FestivalDrawLog>& log, std::set<int>& seen, std::vector<FestivalDrawLog> records);

    SC_SEND_FESTIVAL_DRAW_PANEL _panel;
    std::map<int, RewardRecord> _cards;
    std::vector<FestivalDrawAccAward> _accAwards;
    std::vector<RewardRecord> _pool;
    std::vector<FestivalDrawLog> _personal;
    std::vector<FestivalDrawLog> _server;
    std::set<int> _seenPersonal;
    std::set<int> _seenServer;
    RequestLatch _drawLatch;
    RequestLatch _claimLatch;
};
