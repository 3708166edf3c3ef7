// The destiny gift box and the nine-day treasure of the development server: each runs for a period from its file,
// sends its board at entry while it runs and its finish at the end. The first draw of each kind a day is free, then
// the file's price; prizes come from the board by weight, the super list on a rare roll. The destiny box's progress
// rises with each draw up to its total, where it stays and gives its super award once in each run of the box. Each
// keeps the player's log and everyone's treasures.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "platform/base/Random.h"
#include "protocol/PropsProtocol.h"

namespace dev {

class RingDraws : public Topic {
public:
    static constexpr int LOG_LENGTH = 50;

    /// One activity's rows and running state.
    struct Activity {
        std::string key;
        int functionId = 0;
        std::int64_t minutes = 0;
        std::int64_t onePrice = 0;
        std::int64_t tenPrice = 0;
        double rareChance = 0;
        std::vector<DestinyBoxPanelEntry> board;
        std::vector<int> weights;
        std::vector<RewardRecord> superList;
        int totalProgress = 0;
        RewardRecord superAward;
        std::int64_t endTime = 0;
        bool isFinished = true;
        std::deque<DestinyBoxLogEntry> treasures;
    };

    explicit RingDraws(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

    void load();
    /// Starts an activity for `minutes`, or ends it at 0.
    void run(Activity& activity, std::int64_t minutes);

private:
    void onDestinyDraw(Session& session, const CS_DESTINY_BOX_DRAW& request);
    void onDestinyLog(Session& session, const CS_DESTINY_BOX_DRAW_LOG& request);
    void onNineDayDraw(Session& session, const CS_NINE_DAY_TREASURE& request);
    void onNineDayLog(Session& session, const CS_NINE_DAY_TREASURE_LOG& request);

    bool isRunning(Session& session, const Activity& activity) const;
    std::int64_t priceOf(Character& character, const Activity& activity, int drawType) const;
    std::string freeKey(const Activity& activity, int drawType) const;
    /// The character's destiny progress in this run of the box; a new run counts anew.
    std::int64_t& destinyProgress(Character& character) const;
    /// The destiny progress after `draws` more, held at the total.
    std::int64_t progressAfter(std::int64_t progress, std::int64_t draws) const;
    /// Checks, takes the price, gives the prizes and logs them; empty, and nothing taken, when it cannot be paid.
    std::optional<std::vector<DestinyBoxAwardEntry>> drawFrom(Session& session, Activity& activity, int drawType,
                                                              int packetId);
    std::vector<DestinyBoxLogEntry>& ownLog(Character& character, const Activity& activity);
    void sendLog(Session& session, Activity& activity, int logType);
    void sendPanel(Session& session, Activity& activity);
    void tellEveryone(Activity& activity);
    void addGmCommands();

    Activity _destiny;
    Activity _nineDay;
    Random _random;
};

}  // namespace dev
