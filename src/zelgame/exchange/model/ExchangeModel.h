// The exchange entries offered to the player's sex, the times the server counts for each, and the seen marks that
// dismiss the red dot of what could be exchanged when the page was last opened.
#pragma once

#include <map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ProtocolType.h"

struct ExchangeRow;
struct ExchangeCount;

/// One row of the page: an entry with what the bag holds of its materials.
struct ExchangeEntry {
    int id = 0;
    int type = 0;
    RewardRecord reward{};
    std::vector<RewardRecord> materials{};
    int order = 0;
    int limit = 0;
    int exchanged = 0;
    std::vector<std::int64_t> held{};
    bool hasTimes = false;
    bool isEnough = false;
    bool canExchange() const { return hasTimes && isEnough; }
    bool sameState(const ExchangeEntry& other) const;
};

class ExchangeModel : public BaseModel {
public:
    static constexpr int TAB = 1;

    void initConfig();
    void resetIgnoreExchangeTab() { _seen.clear(); }
    void updateAllExchangeInfo(const std::vector<ExchangeCount>& counts);
    void updateExchangInfoAfterExchanged(int id, int times);
    /// Sorted: exchangeable first, then those with times left, then by their order.
    std::vector<ExchangeEntry> getNeededDataInUI(int type = TAB) const;
    void updateIgnoreExchangeableTab();
    bool isRedOnTab(int type) const;
    bool isRedOnFunc() const;
    static bool isOpen();
    int getExchangedNum(int id) const;
    void reset();

private:
    ExchangeEntry entryOf(const ExchangeRow& row) const;
    void announce() const;

    std::map<int, std::vector<const ExchangeRow*>> _offered;
    std::map<int, int> _exchanged;
    std::map<int, bool> _seen;
};
