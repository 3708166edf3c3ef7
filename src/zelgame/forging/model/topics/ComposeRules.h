// The smithy's suit record and its compose recipes: fees, purses, how many can be composed, and the red dots.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "protocol/ProtocolType.h"

/// The suit record is the server's: the suit reached, the next, and how many of the eight slots reach the next.
class SuitRecord {
public:
    void initEquipSuitInfo(int current, int next, int progress);
    int getEquipCurNum() const { return _current; }
    int getEquipNextNum() const { return _next; }
    int getEquipProgress() const { return _progress; }

protected:
    void resetSuit() { _current = _next = _progress = 0; }

private:
    int _current = 0;
    int _next = 0;
    int _progress = 0;
};

/// Recipes are keyed by the item they make. Queries other than the fee and the purse expect a recipe in the table.
class ComposeRules {
public:
    void initComposeMaterialInfo(std::int64_t count, int tid);
    static std::set<int> initComposeMaterialTid();
    /// Class → its name.
    static std::map<int, std::string> getTabListDatas();
    /// Ascending; class 5 only what is offered to the player's sex.
    static std::vector<int> getTabBoxDatas(int composeClass);
    static std::vector<RewardRecord> getMaterials(int recipe);

    static std::int64_t getComposeCopper(int recipe);
    static std::int64_t getComposeGold(int recipe);
    static std::int64_t getComposeBindGold(int recipe);
    static int getComposeCurrency(int recipe);
    static std::int64_t getComposeUseGold(int recipe);
    static std::int64_t getComposeUseBindGold(int recipe);
    /// The fee of one composition; 0 for a recipe outside the table.
    static std::int64_t getNeedMoneyNum(int recipe);
    /// What of the player's money pays that fee.
    static std::int64_t getPlayerMoneyTypeNum(int recipe);

    /// Whether the purse pays the fee of a number of compositions and the make-up of the missing units of the last
    /// material together: the fee is taken first, from what the server takes it from, and the make-up from what is
    /// left, so that a fee and a make-up of one currency need their sum.
    static bool isMakeUpPaid(int recipe, std::int64_t count, std::int64_t missing);

    static bool isCanCompose(int recipe);
    static std::int64_t getMaxNumber(int recipe);
    static bool isSatisfyShowRedDot(int recipe);
    /// Neither the item nor the look that it activates is owned yet.
    static bool isCanComposeHuanHuaMaterial(int recipe);
    /// One of the four appearance items, which are composed only while neither they nor their looks are owned.
    static bool isHuanHuaMaterial(int recipe);
    /// The first recipe of the class that can be composed and may show its red dot, by position.
    static std::pair<bool, int> getIsTabListShowRed(int composeClass);

    /// The default selection: the first recipe that is worth a red dot, else class 1, position 1.
    int getTabNum();
    int getTabBoxNum() const { return _defaultPosition; }

protected:
    void resetCompose() { _defaultClass = _defaultPosition = 1; }

private:
    int _defaultClass = 1;
    int _defaultPosition = 1;
};
