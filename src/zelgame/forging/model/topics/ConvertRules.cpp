/*
 * Groups the convert rows into classes once at construction, then answers from the live bag and
 * purses what can be converted. A tab's red dot combines that answer with the seen marks: a row
 * counts while it is convertible and unseen. Looking at a row sets its mark, and a rise in a
 * fitting currency clears it again.
 */
#include "zelgame/forging/model/topics/ConvertRules.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/item_trade.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/forging/model/topics/NumberedClasses.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"

using namespace ForgingConst;

ConvertRules::ConvertRules() {
    Rows rows;
    for (const ItemConvertRow& row : conf(table::item_convert_cfg)) rows.push_back(&row);
    // The sort is stable, so rows of equal order keep their table order. The lists hold pointers
    // into the config table and not copies of its rows.
    std::ranges::stable_sort(rows, {}, &ItemConvertRow::order);
    _classes = numberedClasses(rows);
}

ConvertRules::Rows ConvertRules::getConvertSubTabList(int convertClass, bool onlyConvertible) const {
    const auto found = _classes.find(convertClass);
    if (found == _classes.end()) return {};
    Rows rows = found->second;
    // The filter works on a copy, so the stored class keeps all its rows.
    if (onlyConvertible) std::erase_if(rows, [](const ItemConvertRow* row) { return !isCanConvert(row->item_tid); });
    return rows;
}

Ptr<const ItemConvertRow> ConvertRules::getConvertCfg(int source) {
    return conf(table::item_convert_cfg).find(source);
}

bool ConvertRules::isCanConvert(int source) {
    const auto row = getConvertCfg(source);
    // The row is tested before its item_num is read, and a source without a row is not
    // convertible.
    if (!row || BagModel::get().getCntByItemTId(source) < row->item_num) return false;
    const MainPlayData& player = MainPlayData::get();
    switch (row->currency_type) {
        case ConvertNeedCopper: return player.getCopper() >= row->copper;
        case ConvertNeedGold: return player.getGold() >= row->gold;
        case ConvertNeedBGold: return player.getBindGold() >= row->bind_gold;
        // One purse has to cover its price alone: at 10 gold or 10 bound gold, holding 6 of each
        // is not enough.
        case ConvertNeedGBG: return player.getGold() >= row->gold || player.getBindGold() >= row->bind_gold;
        default: return false;
    }
}

bool ConvertRules::isCanConvertOnTab(int convertClass) const {
    return std::ranges::any_of(getConvertSubTabList(convertClass, false), [this](const ItemConvertRow* row) {
        return isCanConvert(row->item_tid) && !isLooked(row->item_tid);
    });
}

std::pair<int, int> ConvertRules::getSelectedIndexSmart(int source) const {
    if (const auto row = getConvertCfg(source)) return {row->class_, row->item_tid};
    for (const auto& [convertClass, rows] : _classes) {
        if (!isCanConvertOnTab(convertClass)) continue;
        // This search ignores the seen marks. In a class that is red for its third row, an already
        // seen but convertible first row is still the one selected.
        const auto first =
            std::ranges::find_if(rows, [](const ItemConvertRow* row) { return isCanConvert(row->item_tid); });
        if (first != rows.end()) return {convertClass, (*first)->item_tid};
    }
    const auto first = _classes.find(1);
    // Source 0 stands for no row when there is no class 1.
    return {1, first == _classes.end() ? 0 : first->second.front()->item_tid};
}

void ConvertRules::updateIsLooked(const ValueChange& change, int currencyKind) {
    // Spending or an unchanged balance leaves the marks alone, as neither makes a row newly
    // affordable.
    if (change.curVal - change.preVal <= 0) return;
    const bool paysEither = currencyKind == ConvertNeedGold || currencyKind == ConvertNeedBGold;
    for (auto& [source, isLooked] : _looked) {
        const auto row = getConvertCfg(source);
        // A row payable in either gold reacts to a rise of either one. A copper rise therefore
        // reopens copper rows only.
        if (row && (row->currency_type == currencyKind || (row->currency_type == ConvertNeedGBG && paysEither)))
            isLooked = false;
    }
}
