/*
 * Indexes the configured offers by class, card and material, and decides which class shows a red
 * dot. Bag changes raise a class's flag and looking at its tab lowers it; the dot also needs an
 * offer that can be exchanged now.
 */
#include "zelgame/petExchange/model/PetExchangeModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/petExchange/PetExchangeEvents.h"

PetExchangeModel::PetExchangeModel() {
    // Ids follow the order of the rows, from 1. The class lists keep each row, but for a repeated
    // card or material the later row wins. try_emplace leaves the class's flag unset.
    for (int id = 1; const BeautyBoxExchangeCfgRow& row : ConfigManager::getBeautyBoxExchangeCfg()) {
        auto entry = std::make_shared<PetExchangeVo>(id++, row);
        _tabRedPtDic.try_emplace(row.class_);
        _petExchangeClassfyDic[row.class_].push_back(entry);
        _petExchangeDic[row.pet_item_tid] = entry;
        _materialDic[row.need_item_tid] = row.class_;
    }
}

const std::vector<Shared<PetExchangeVo>>& PetExchangeModel::getExchangeList(int class_) const {
    static const std::vector<Shared<PetExchangeVo>> none;
    const auto found = _petExchangeClassfyDic.find(class_);
    return found == _petExchangeClassfyDic.end() ? none : found->second;
}

Ptr<PetExchangeVo> PetExchangeModel::getExchangeVo(int cardTid) const {
    const auto found = _petExchangeDic.find(cardTid);
    return found == _petExchangeDic.end() ? nullptr : Ptr<PetExchangeVo>(found->second);
}

std::optional<int> PetExchangeModel::getTabClass(int cardTid) const {
    const auto entry = getExchangeVo(cardTid);
    return entry ? std::optional(entry->class_) : std::nullopt;
}

bool PetExchangeModel::getTabRedPtFlag(int class_) const {
    const auto flag = _tabRedPtDic.find(class_);
    // An unset flag doesn't equal false, so a tab not yet looked at can show its dot.
    if (flag == _tabRedPtDic.end() || flag->second == false) return false;
    return std::ranges::any_of(getExchangeList(class_),
                               [](const Shared<PetExchangeVo>& entry) { return entry->isCanExchange(); });
}

bool PetExchangeModel::getRedPtFlag() const {
    // Stops at the first class number without offers, so classes must run on from 1 without a gap.
    for (int class_ = 1; _petExchangeClassfyDic.contains(class_); ++class_) {
        if (getTabRedPtFlag(class_)) return true;
    }
    return false;
}

void PetExchangeModel::disableTabRedPtFlag(int class_) {
    _tabRedPtDic[class_] = false;
    // Reported only when no class has a dot left.
    if (!getRedPtFlag()) fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void PetExchangeModel::enableTabRedPtFlag(int class_) {
    _tabRedPtDic[class_] = true;
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
    fireGlobalEvent(Event::PetExchangeRedPtChange{});
}

// Two units of one class's material fire the events twice.
void PetExchangeModel::bagUpdateHandler(const std::vector<ItemRecord>& units) {
    for (const ItemRecord& unit : units) {
        if (const auto material = _materialDic.find(unit.tid); material != _materialDic.end())
            enableTabRedPtFlag(material->second);
    }
}
