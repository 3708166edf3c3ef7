/*
 * Joins the configured offers with the server's counts and the player's holdings into the entries
 * that the window shows. Entries are built anew on each call, so they follow the bag without being
 * told of changes. The offers must be loaded by initConfig first, or each list is empty. The red
 * dot rests on the same entries, less those that the player has already seen.
 */
#include "zelgame/exchange/model/ExchangeModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "protocol/ExchangeProtocol.h"
#include "schema/item_trade.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/exchange/ExchangeEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/welfare/WelfareEvents.h"

// Compares only what can change during play; the reward, materials and limit are left out because
// the configured row of the id fixes them.
bool ExchangeEntry::sameState(const ExchangeEntry& other) const {
    return id == other.id && exchanged == other.exchanged && canExchange() == other.canExchange() &&
           hasTimes == other.hasTimes && isEnough == other.isEnough && held == other.held;
}

void ExchangeModel::initConfig() {
    _offered.clear();
    const int sex = MainPlayData::get().sex;
    for (const ExchangeRow& row : conf(table::exchange)) {
        // Gender 0 is offered to everyone. The rows are kept as pointers into the configuration
        // table, not copied, so they hold only as long as the table stays in place.
        if (row.gender == 0 || row.gender == sex) _offered[row.type].push_back(&row);
    }
}

void ExchangeModel::announce() const {
    fireGlobalEvent(Event::UpdateExchangeInfo{});
    fireGlobalEvent(Event::WelfareEnterIconRed{});
}

void ExchangeModel::updateAllExchangeInfo(const std::vector<ExchangeCount>& counts) {
    // The server's list replaces all counts; an id missing from it reads as 0 afterwards.
    _exchanged.clear();
    for (const ExchangeCount& count : counts) _exchanged[count.key] = count.value;
    announce();
}

void ExchangeModel::updateExchangInfoAfterExchanged(int id, int times) {
    _exchanged[id] = times;
    announce();
}

int ExchangeModel::getExchangedNum(int id) const {
    const auto found = _exchanged.find(id);
    return found == _exchanged.end() ? 0 : found->second;
}

// A currency's item id counts the player's amount of it.
ExchangeEntry ExchangeModel::entryOf(const ExchangeRow& row) const {
    ExchangeEntry entry{.id = row.id,
                        .type = row.type,
                        .reward = row.item.empty() ? RewardRecord{} : row.item.front(),
                        .materials = row.material,
                        .order = row.sort,
                        .limit = row.limit_num,
                        .exchanged = getExchangedNum(row.id)};
    entry.isEnough = true;
    // The loop goes on after a shortage, so that held gets one amount per material in the same
    // order. A row without materials counts as enough.
    for (const RewardRecord& material : row.material) {
        const std::int64_t held = BagModel::get().getCntByItemTId(material.tid);
        entry.held.push_back(held);
        entry.isEnough = entry.isEnough && held >= material.num;
    }
    // A limit of 0 means no limit. With a limit of 5, a count of 4 leaves one exchange and a count
    // of 5 leaves none.
    entry.hasTimes = entry.limit == 0 || entry.exchanged < entry.limit;
    return entry;
}

std::vector<ExchangeEntry> ExchangeModel::getNeededDataInUI(int type) const {
    std::vector<ExchangeEntry> entries;
    if (const auto found = _offered.find(type); found != _offered.end()) {
        for (const ExchangeRow* row : found->second) entries.push_back(entryOf(*row));
    }
    // Entries that can be exchanged come first, then those with times left, then the configured
    // order. The stable sort keeps the table's order for equal ones.
    std::ranges::stable_sort(entries, [](const ExchangeEntry& a, const ExchangeEntry& b) {
        if (a.canExchange() != b.canExchange()) return a.canExchange();
        if (a.hasTimes != b.hasTimes) return a.hasTimes;
        return a.order < b.order;
    });
    return entries;
}

void ExchangeModel::updateIgnoreExchangeableTab() {
    bool marked = false;
    for (const ExchangeEntry& entry : getNeededDataInUI(TAB)) {
        // Only exchangeable entries are marked, so one that becomes affordable later can still
        // raise the dot.
        if (!entry.canExchange() || _seen[entry.id]) continue;
        _seen[entry.id] = true;
        marked = true;
    }
    if (marked) fireGlobalEvent(Event::WelfareEnterIconRed{});
}

bool ExchangeModel::isRedOnTab(int type) const {
    if (!isOpen()) return false;
    // One exchangeable entry not yet seen is enough for the dot.
    return std::ranges::any_of(getNeededDataInUI(type), [this](const ExchangeEntry& entry) {
        const auto seen = _seen.find(entry.id);
        return entry.canExchange() && (seen == _seen.end() || !seen->second);
    });
}

bool ExchangeModel::isRedOnFunc() const {
    return isOpen() && isRedOnTab(TAB);
}

bool ExchangeModel::isOpen() {
    return FuncOpenController::get().isFuncOpen(FuncId::Welfare_Exchange);
}

void ExchangeModel::reset() {
    _offered.clear();
    _exchanged.clear();
    _seen.clear();
}
