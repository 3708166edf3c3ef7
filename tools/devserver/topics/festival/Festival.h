// The festival's tabs for each character, under the theme that the operating activities set: the mall's entries and
// buy counts, and the fireworks that the festival hands out. Rows come from a file, which a game master's command
// reads again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/ItemRecords.h"
#include "protocol/NewYearActivityProtocol.h"

struct ItemDataRow;

namespace dev {

class Festival : public Topic {
public:
    explicit Festival(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

private:
    /// The text of a refusal while a tab is shut, or of a request for what it does not hold.
    static constexpr int NOT_OPEN = 33;

    /// Reads the rows of the festival's data file.
    void load();
    void loadRevelryRows(const nlohmann::json& rows);
    void loadCardDraw(const nlohmann::json& draw);
    void addGmCommands();
    /// Sends each open tab's rows and state.
    void sendOpenTabs(Session& session);
    bool isOpen(Session& session, int type) const;

    FestivalShopItem entryFor(Character& character, const FestivalShopItem& entry) const;
    std::vector<FestivalShopItem> mallOf(Character& character) const;
    void onMallBuy(Session& session, const CS_FESIVAL_SHOP_BUY& request);

    /// A stack of the cost's template and bind flag that has not expired.
    bool paysFor(const ItemRecord& item, const RewardRecord& cost) const;
    /// The bind-exact, unexpired count of a cost in the bag; of a currency, the player's amount.
    std::int64_t holding(Session& session, const RewardRecord& cost) const;
    bool takeCost(Session& session, const RewardRecord& cost, std::int64_t count);
    std::vector<FestivalExchangeRow> exchangeOf(Character& character) const;
    void onExchange(Session& session, const CS_AA_EXCHANGE& request);

    /// The card draw: chances from gold spent, nine cards dealt from the pool, awards by total draws, the logs.
    struct PoolEntry {
        RewardRecord item;
        int weight = 1;
        bool isRare = false;
    };
    struct DrawAward {
        int needTimes = 0;
        std::vector<RewardRecord> items;
    };
    SC_SEND_FESTIVAL_DRAW_PANEL drawPanelOf(Character& character) const;
    void onGoldSpent(Session& session, int attribute, std::int64_t amount);
    void onDraw(Session& session, const CS_FESTIVAL_DRAW& request);
    void onDrawAward(Session& session, const CS_FESTIVAL_DRAW_AWARD& request);
    void onDrawLog(Session& session, const CS_SEND_FESTIVAL_DRAW_LOG&);
    void onShowPool(Session& session, const CS_SHOW_FESTIVAL_DRAW&);
    void logDraw(Session& session, const RewardRecord& item, bool isRare);
    /// Turns every card face down.
    void dealCards(Character& character);
    /// Forgets the character's cards, chances, draws, claimed awards and log.
    void resetDraws(Character& character);

    /// The discount shop: goods with limits, tiers, and a cart per character that follows the client's.
    std::vector<DiscountShopGood> discountOf(Character& character) const;
    void onDiscountChoose(Session& session, const CS_DISCOUNT_SHOP_CHOOSE& request);
    void onDiscountBuy(Session& session, const CS_DISCOUNT_SHOP_BUY&);

    /// The revelry: rows by day on the celebrations' counters and monsters killed, an accumulated value from claimed
    /// rows, and its bar of awards.
    struct RevelryRow {
        RevelryAchieveRow row;
        std::int64_t value = 0;
    };
    SC_AA_REVELRY_ACHIEVE revelryOf(Character& character) const;
    std::int64_t revelryProgress(Character& character, int kind) const;
    int revelryDay() const;
    void sendRevelryChanges();
    void onRevelryClaim(Session& session, const CS_AA_REVELRY_ACHIEVE_AWARD& request);
    void onRevelryBarClaim(Session& session, const CS_AA_REVELRY_TARGET_AWARD& request);

    void onUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void reset(Session& session);

    std::vector<FestivalShopItem> _mall;
    std::vector<FestivalExchangeRow> _exchange;
    std::vector<PoolEntry> _pool;
    std::vector<RevelryRow> _revelryRows;
    std::vector<RevelryAccAward> _revelryAwards;
    /// The revelry's rows are told once a login and again after each reading of the file: a client takes told rows
    /// as new, with every award on the bar unreached until the value next rises. By character id, the reading told.
    std::map<std::string, int> _revelryRowsTold;
    int _revelryReading = 0;
    Interval _revelryCheckInterval;
    std::vector<DiscountShopGood> _discountGoods;
    std::vector<DiscountTier> _discountTiers;
    std::vector<DrawAward> _drawAwards;
    std::int64_t _goldPerChance = 100;
    /// Everyone's rare draws and the bots', newest last, with ids that grow.
    std::vector<FestivalDrawLog> _serverLog;
    int _nextLogId = 1;
    /// What setting off each firework gives.
    std::map<int, std::vector<RewardRecord>> _fireworkAwards;
};

}  // namespace dev
