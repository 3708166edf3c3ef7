/*
 * Answers what the compose page asks about a recipe: its fee, the purse that pays it, how many the
 * bag allows and whether it earns a red dot. Recipes come from the config table, while counts and
 * money are read afresh from the bag and player data on each call. A red dot needs both the means,
 * from isCanCompose, and the recipe's own condition, from isSatisfyShowRedDot. The default
 * selection walks classes and then recipes until both hold. Only the suit record and that
 * selection are stored here.
 */
#include "zelgame/forging/model/topics/ComposeRules.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"
#include "schema/player_combi_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

using namespace ForgingConst;
// The one class whose recipes are filtered by the player's sex.
constexpr int SEXED_CLASS = ComposeTabView::DressChipMaterial;
// The starting value from which getMaxNumber counts down, and so also its cap when no material or
// fee sets a lower limit.
constexpr int NO_LIMIT = 9999;

// The lookup is dereferenced untested, so callers must pass a recipe of the table. The fee and
// purse queries use find instead, as they also answer for other ids.
const PlayerCombiRow& recipeRow(int recipe) {
    return *confById(table::player_combi_data, recipe);
}

// Without a mount of the type the step is 0, which fails every threshold below.
int mountStep(int type) {
    const auto mount = MountController::get().getInfoByType(type);
    return mount ? mount->step : 0;
}

/// The lowest strengthening of the worn pieces; 0 with nothing worn.
int lowestWornLevel() {
    const BagModel& bag = BagModel::get();
    const ItemList worn = bag.getPlayerEquipOnBody();
    if (worn.empty()) return 0;
    int lowest = WornStrength::NO_LEVEL;
    // Only worn pieces count, so an empty slot does not pull the minimum down. The item's subtype
    // serves as the position whose strengthening is read.
    for (const Item& piece : worn) lowest = std::min(lowest, bag.getStrengLevelByPos(piece->getSubtype()));
    return lowest;
}

// Some materials earn a red dot only once the player has progressed far enough to want them. For
// example, with the lowest worn strengthening at 7, EquipMiddleMaterial passes its 6 and
// EquipTopMaterial fails its 9. A recipe not named here has no condition of its own.
bool meetsOwnCondition(int recipe) {
    using namespace ComposeMaterial;
    using MountDefine::MOUNT_TYPE::TYPE_XY;
    using MountDefine::MOUNT_TYPE::TYPE_ZQ;
    switch (recipe) {
        case MountMiddleMaterial: return mountStep(TYPE_ZQ) >= 7;
        case MountTopMaterial: return mountStep(TYPE_ZQ) >= 9;
        case MountSuperTopMaterial: return mountStep(TYPE_ZQ) >= 12;
        case WingMiddleMatrial: return mountStep(TYPE_XY) >= 7;
        case WingTopMaterial: return mountStep(TYPE_XY) >= 9;
        case WingSuperTopMaterial: return mountStep(TYPE_XY) >= 10;
        case EquipPrimaryMaterial: return lowestWornLevel() >= 3;
        case EquipMiddleMaterial: return lowestWornLevel() >= 6;
        case EquipTopMaterial: return lowestWornLevel() >= 9;
        case EquipSpecialMaterial: return lowestWornLevel() >= 12;
        case ComposeMaterial::PetAwakeMaterial: return !PetController::getModel().getInfiniteDelivery();
        default:
            return ComposeRules::isHuanHuaMaterial(recipe) ? ComposeRules::isCanComposeHuanHuaMaterial(recipe) : true;
    }
}

}  // namespace

// All three values are stored before the event goes out, so that a listener reading them back sees
// the new record.
void SuitRecord::initEquipSuitInfo(int current, int next, int progress) {
    _current = current;
    _next = next;
    _progress = progress;
    fireGlobalEvent(Event::UpdateEquipSuitInfo{});
}

// Nothing is stored; the count only travels on in the event.
void ComposeRules::initComposeMaterialInfo(std::int64_t count, int tid) {
    fireGlobalEvent(Event::ComposeProps{.tid = tid, .num = count});
}

// A material shared by several recipes appears once, as the result is a set.
std::set<int> ComposeRules::initComposeMaterialTid() {
    std::set<int> materials;
    for (const PlayerCombiRow& row : conf(table::player_combi_data)) {
        for (const RewardRecord& material : row.materials) materials.insert(material.tid);
    }
    return materials;
}

std::map<int, std::string> ComposeRules::getTabListDatas() {
    std::map<int, std::string> classes;
    // emplace keeps the first entry, so a class takes its name from its first row in the table.
    for (const PlayerCombiRow& row : conf(table::player_combi_data)) classes.emplace(row.class_, row.name);
    return classes;
}

std::vector<int> ComposeRules::getTabBoxDatas(int composeClass) {
    std::vector<int> recipes;
    const int sex = MainPlayData::get().sex;
    for (const PlayerCombiRow& row : conf(table::player_combi_data)) {
        if (row.class_ == composeClass && (composeClass != SEXED_CLASS || row.is_male == sex))
            recipes.push_back(row.id);
    }
    // Positions are counted along this list, so its order must match what the page shows for a
    // position from getIsTabListShowRed to hit the right recipe.
    std::ranges::sort(recipes);
    return recipes;
}

std::vector<RewardRecord> ComposeRules::getMaterials(int recipe) {
    return recipeRow(recipe).materials;
}

std::int64_t ComposeRules::getComposeCopper(int recipe) {
    return recipeRow(recipe).copper;
}

std::int64_t ComposeRules::getComposeGold(int recipe) {
    return recipeRow(recipe).gold;
}

std::int64_t ComposeRules::getComposeBindGold(int recipe) {
    return recipeRow(recipe).bind_gold;
}

int ComposeRules::getComposeCurrency(int recipe) {
    return recipeRow(recipe).currency;
}

std::int64_t ComposeRules::getComposeUseGold(int recipe) {
    return recipeRow(recipe).use_gold;
}

std::int64_t ComposeRules::getComposeUseBindGold(int recipe) {
    return recipeRow(recipe).use_bind_gold;
}

std::int64_t ComposeRules::getNeedMoneyNum(int recipe) {
    const auto row = conf(table::player_combi_data).find(recipe);
    if (!row) return 0;
    switch (row->currency) {
        case ConvertNeedCopper: return row->copper;
        case ConvertNeedGold: return row->use_gold;
        case ConvertNeedBGold: return row->use_bind_gold;
        // One number can stand for either gold only where both prices agree.
        case ConvertNeedGBG: return row->use_gold == row->use_bind_gold ? row->use_gold : 0;
        default: return 0;
    }
}

std::int64_t ComposeRules::getPlayerMoneyTypeNum(int recipe) {
    const auto row = conf(table::player_combi_data).find(recipe);
    if (!row) return 0;
    const MainPlayData& player = MainPlayData::get();
    switch (row->currency) {
        case ConvertNeedCopper: return player.getCopper();
        case ConvertNeedGold: return player.getGold();
        case ConvertNeedBGold: return player.getBindGold();
        case ConvertNeedGBG:
            // Bound gold comes first, and the two purses are not added up. With a price of 10, 25
            // bound gold and 100 gold the answer is 25, so getMaxNumber allows 2. If neither purse
            // covers a single fee the answer is 0.
            if (player.getBindGold() >= row->use_bind_gold) return player.getBindGold();
            return player.getGold() >= row->use_gold ? player.getGold() : 0;
        default: return 0;
    }
}

// Either gold pays a fee in bound gold when that covers it, else in gold; a make-up priced in bound gold likewise.
bool ComposeRules::isMakeUpPaid(int recipe, std::int64_t count, std::int64_t missing) {
    const PlayerCombiRow& row = recipeRow(recipe);
    const MainPlayData& player = MainPlayData::get();
    std::int64_t gold = player.getGold();
    std::int64_t bindGold = player.getBindGold();
    // The fee covers all compositions, while the missing units are already a total and are not
    // multiplied by the count.
    const std::int64_t fee = getNeedMoneyNum(recipe) * count;
    switch (row.currency) {
        case ConvertNeedCopper:
            if (player.getCopper() < fee) return false;
            break;
        case ConvertNeedGold: gold -= fee; break;
        case ConvertNeedBGold: bindGold -= fee; break;
        // The whole fee falls on one purse and is not split. With 50 bound gold, 100 gold and a
        // fee of 60, gold pays and 40 remains beside the untouched 50.
        case ConvertNeedGBG: (bindGold >= fee ? bindGold : gold) -= fee; break;
        default: break;
    }
    // The gold fees above are subtracted unchecked, so a purse that was too small shows up here as
    // a negative balance.
    if (gold < 0 || bindGold < 0) return false;
    // The make-up is priced in gold only if the row has no bound gold price. A row with neither
    // price makes the cost 0.
    const bool inGold = row.bind_gold == 0 && row.gold != 0;
    const std::int64_t cost = std::max<std::int64_t>(missing, 0) * (inGold ? row.gold : row.bind_gold);
    // A price in bound gold may be met by either remaining purse, but by one alone. With 40 gold
    // and 50 bound gold left, 3 missing units at 15 cost 45 and bound gold pays; priced in gold,
    // the same 45 would fail.
    return cost <= gold || (!inGold && cost <= bindGold);
}

bool ComposeRules::isCanCompose(int recipe) {
    const BagModel& bag = BagModel::get();
    const bool hasMaterials = std::ranges::all_of(recipeRow(recipe).materials, [&](const RewardRecord& material) {
        return bag.getCntByItemTId(material.tid) >= material.num;
    });
    // A recipe without a fee passes with an empty purse, since 0 covers 0.
    return hasMaterials && getPlayerMoneyTypeNum(recipe) >= getNeedMoneyNum(recipe);
}

// A count of 0 sets no limit, nor does a fee of 0; an appearance material is composed one at a time.
std::int64_t ComposeRules::getMaxNumber(int recipe) {
    const BagModel& bag = BagModel::get();
    std::int64_t most = NO_LIMIT;
    for (const RewardRecord& material : recipeRow(recipe).materials) {
        const auto item = ConfigManager::getItemData(material.tid);
        if (item && item->subtype == ComposeSpecialType) {
            most = 1;
        } else if (material.num > 0) {
            // Whole compositions only, and the scarcest material decides: 25 held at 10 each gives
            // 2.
            most = std::min(most, bag.getCntByItemTId(material.tid) / material.num);
        }
    }
    const std::int64_t fee = getNeedMoneyNum(recipe);
    // The test also keeps a free recipe from dividing by 0.
    if (fee > 0) most = std::min(most, getPlayerMoneyTypeNum(recipe) / fee);
    return most;
}

bool ComposeRules::isSatisfyShowRedDot(int recipe) {
    if (getNeedMoneyNum(recipe) > getPlayerMoneyTypeNum(recipe)) return false;
    // The table is checked first because meetsOwnCondition may go on to queries that suit only
    // known recipes; an id outside the table passes.
    return !conf(table::player_combi_data).find(recipe) || meetsOwnCondition(recipe);
}

bool ComposeRules::isHuanHuaMaterial(int recipe) {
    using namespace ComposeMaterial;
    return recipe == HuanHuaMaterial1 || recipe == HuanHuaMaterial2 || recipe == HuanHuaMaterial3 ||
           recipe == HuanHuaMaterial4;
}

bool ComposeRules::isCanComposeHuanHuaMaterial(int recipe) {
    // A recipe's id is the item it makes, so this asks whether the result is already in the bag.
    if (BagModel::get().getCntByItemTId(recipe) > 0) return false;
    const auto item = ConfigManager::getItemData(recipe);
    // The look is found by two parameters of the item. Without both there is no look to check, and
    // the item counts as not owned.
    if (!item || item->effect_param.size() < 2) return true;
    const auto& figures = ChangeAppearanceController::getModel();
    return !figures.getActFigureInfoByModelId(item->effect_param[0], item->effect_param[1]);
}

// Positions count from 1, and recipes that fail still advance the count. If only the third recipe
// qualifies, the result is {true, 3}; the 1 beside false is just a default.
std::pair<bool, int> ComposeRules::getIsTabListShowRed(int composeClass) {
    for (int position = 1; const int recipe : getTabBoxDatas(composeClass)) {
        if (isCanCompose(recipe) && isSatisfyShowRedDot(recipe)) return {true, position};
        ++position;
    }
    return {false, 1};
}

int ComposeRules::getTabNum() {
    // The previous selection is cleared first, so that a class that has lost its red dot is not
    // returned again.
    resetCompose();
    for (const auto& [composeClass, name] : getTabListDatas()) {
        const auto [isRed, position] = getIsTabListShowRed(composeClass);
        if (!isRed) continue;
        _defaultClass = composeClass;
        // Class and position are set together; getTabBoxNum returns this position, so call it
        // after getTabNum.
        _defaultPosition = position;
        break;
    }
    return _defaultClass;
}
