// The girl box and its super box of each character: the prices, the free draw of the day, the board, the draws counted
// toward the super box, the super box's end time, featured girl and re-roll, and the logs (the player's own, and the
// whole server's with the bots' lucky draws). A draw checks, takes the price, puts the prizes in the bag and only then
// answers. The rows come from a file that a game master may read again; a game master may also fix the draws' seed.
#pragma once

#include <deque>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "platform/base/Random.h"
#include "protocol/DrawProtocol.h"

namespace dev {

class GirlBoxes : public Topic {
public:
    static constexpr int FUNCTION = 131;
    /// The super box has a function of its own, unlocked apart from the girl box's.
    static constexpr int SUPER_FUNCTION = 133;
    static constexpr int SERVER_LOG_LENGTH = 50;
    static constexpr int PERSONAL_LOG_LENGTH = 50;

    /// One prize that a box may give.
    struct Prize {
        RewardRecord item;
        int weight = 0;
        /// Its place on the girl box's board, 0 for none.
        int board = 0;
        bool special = false;
        bool serverLog = false;
    };
    struct Girl {
        int pet = 0;
        int material1 = 0;
        int material2 = 0;
    };
    struct Prices {
        std::int64_t once = 0;
        std::int64_t ten = 0;
        int card = 0;
        int cardsPerDraw = 1;
    };

    explicit GirlBoxes(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void update(double dt) override;

    /// Reads the rows again.
    void load();
    /// The prizes of one draw of either box.
    std::vector<Prize> draw(const std::vector<Prize>& prizes, int times);

private:
    void onPanel(Session& session, const CS_BEAUTY_BOX_PANEL&);
    void onDraw(Session& session, const CS_BEAUTY_BOX_LOTTERY& request);
    void onLog(Session& session, const CS_GET_LOTTERY_LOG& request);
    void onSuperPanel(Session& session, const CS_SUPER_BEAUTY_BOX_PANEL&);
    void onSuperDraw(Session& session, const CS_SUPER_BEAUTY_BOX_RAND& request);
    void onSuperLog(Session& session, const CS_SUPER_BEAUTY_BOX_LOGS& request);
    void onRefresh(Session& session, const CS_SUPER_BEAUTY_BOX_REFRESH&);
    void onTimes(Session& session, const CS_SUPER_BEAUTY_BOX_TIMES&);
    void onActivate(Session& session, const CS_SUPER_BEAUTY_BOX_OPEN&);

    bool isOpen(Session& session) const;
    bool isSuperOpen(Character& character) const;
    /// Both functions are the player's and the super box runs.
    bool isSuperReached(Session& session) const;
    int freeDraws(Character& character, const char* dayKey) const;
    /// Takes a free draw, the cards or the gold of a draw; false, and nothing taken, when none covers it.
    bool pay(Session& session, const Prices& prices, const char* dayKey, int times, const std::vector<Prize>& won);
    void record(Session& session, std::vector<DrawLogEntry>& personal, std::deque<DrawLogEntry>& server,
                const std::vector<Prize>& won);
    std::vector<DrawAwardEntry> awardsOf(const std::vector<Prize>& won) const;
    void sendPanel(Session& session);
    void sendSuperPanel(Session& session);
    void sendTimes(Session& session);
    void sendSuperState(Session& session);
    const Girl& girlOf(Character& character) const;
    void addGmCommands();
    void botDraws();

    Random _random;
    Prices _girlPrices;
    Prices _superPrices;
    std::int64_t _refreshGold = 0;
    int _needCount = 0;
    int _openMinutes = 0;
    std::vector<Prize> _girlPrizes;
    std::vector<Prize> _superPrizes;
    std::vector<Girl> _girls;
    std::deque<DrawLogEntry> _girlServerLog;
    std::deque<DrawLogEntry> _superServerLog;
    Interval _botDrawInterval{Interval::AT_ONCE};
};

}  // namespace dev
