// How far each complete bond is trained: its level and breaks, what the next step costs, and what it all gives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/PetProtocol.h"

class FetterActivation;
struct PetFetterBreakRow;
struct PetFetterUpgradeRow;

/// An item and whether the bag holds enough of it; no item where there is nothing more to pay for.
struct FetterCost {
    bool isHeld = false;
    std::optional<int> itemTid{};
    std::int64_t needed = 0;
};

/// A fight value and what the next step would add.
struct FetterFight {
    std::int64_t current = 0;
    std::int64_t gain = 0;
};

class FetterTraining {
public:
    explicit FetterTraining(const FetterActivation& activation);

    Ptr<const PetFetterUpgradeRow> getFettersUpgradeLvCfgVo(int fetterId, int level) const;
    Ptr<const PetFetterBreakRow> getFettersBreakCfgVo(int fetterId, int breakTimes) const;
    Ptr<const FetterTrainRecord> getFetterTrainPanelVo(int fetterId) const;
    /// 0 before the first level and without a record.
    int getFetterUpgradeLel(int fetterId) const;
    int getFetterBreakLvl(int fetterId) const;
    int getFetterTotalUpgradeLvl(int fetterId) const;
    int getFetterTotalBreakLvl(int fetterId) const;
    int getFetterUpgradeTotalLvl() const;
    FetterFight getFetterUpgradeFight(int fetterId) const;
    FetterFight getFetterBreakFight(int fetterId) const;
    /// A `FettersDefine::FetterTrainState`.
    int getFettersUpgradeState(int fetterId) const;
    FetterCost getFettersUpgradeNeedItem(int fetterId) const;
    FetterCost getFettersBreakNeedItem(int fetterId) const;
    bool isShowFettersUpgradeRed(int fetterId) const { return getFettersUpgradeNeedItem(fetterId).isHeld; }
    bool isShowFettersBreakRed(int fetterId) const { return getFettersBreakNeedItem(fetterId).isHeld; }
    bool isShowFettersUpgradeAndBreakRed(int fetterId) const;
    /// Levels and breaks together, the shield raised by the player's shield percentage and cut, its percentage
    /// left out, in display order. Empty without a record.
    std::vector<AttrEntry> getFetterUpgradeAndBreakAttr(int fetterId) const;
    std::vector<AttrEntry> getFetterUpgradeAndBreakTotalAttr() const;

protected:
    /// Each record replaces that of its bond; the others stay.
    void storeTrainRecords(const std::vector<FetterTrainRecord>& records);
    void clearTraining() { _fettersTrainDataList.clear(); }

private:
    const FetterActivation& _activation;
    std::map<int, std::map<int, Ptr<const PetFetterUpgradeRow>>> _upgradeLvCfgList;
    std::map<int, std::map<int, Ptr<const PetFetterBreakRow>>> _breakCfgList;
    std::map<int, FetterTrainRecord> _fettersTrainDataList;
};

namespace FetterAttrs {

/// The attribute's name, or its id for one that has none.
std::string nameOf(int type);
/// The shield value with the player's shield percentage, in ten-thousandths, uncut.
double scaledShield(std::int64_t shield);
/// Attributes in display order; equal places keep no fixed order.
void sortForDisplay(std::vector<AttrEntry>& attrs);

}  // namespace FetterAttrs
