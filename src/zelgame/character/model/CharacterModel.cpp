/*
 * Keeps the player's skills, titles and dresses as the server lists them, and works out costs,
 * display orders and red dots from them with the config tables, the bag and the main player's
 * data. A full list replaces the earlier one, and titles and dresses without a config row are
 * dropped on the way in, so later code may read the rows of owned ones. Skill slots count from 1
 * and exist only once initSkilllist has run. Nothing here tells the views of a change; callers
 * have to do that.
 */
#include "zelgame/character/model/CharacterModel.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "schema/dress.h"
#include "schema/skill_up.h"
#include "schema/title.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/global/MainPlayData.h"

namespace {

/// For a player who owns the one, it takes the other's place in its suit.
constexpr int REPLACING_TITLE = 2010;
constexpr int REPLACED_TITLE = 2019;

bool isPlayerMale() {
    return MainPlayData::get().sex == GameConsts::SEX_MAN;
}

}  // namespace

CharacterModel::CharacterModel() : _flyupVo(std::make_unique<FlyupVo>()) {}

CharacterModel::~CharacterModel() = default;

// The fly-up object is replaced, not emptied, so a reference got from getFlyupVo() earlier must
// not be used after this call.
void CharacterModel::reset() {
    _skillList.clear();
    _title.clear();
    _dress.clear();
    clearSoulData();
    _flyupVo = std::make_unique<FlyupVo>();
}

void CharacterModel::initSkilllist(const std::vector<PlayerSkillRecord>& records) {
    _skillList.clear();
    // One entry for each slot, in the order of SkillIndex, with the id for the player's sex; the
    // sex must therefore be known before the skills arrive. The records only set levels
    // afterwards, so a slot without a record keeps its initial level.
    for (const auto& ids : CharacterDefine::SkillIndex) _skillList.emplace_back(isPlayerMale() ? ids.male : ids.female);
    for (const PlayerSkillRecord& record : records) updateSkill(record.id, record.level);
}

void CharacterModel::updateSkill(int skillId, int level) {
    if (const auto slot = getIndexBySkillId(skillId)) nth(_skillList, *slot).setLevel(level);
}

Ptr<const CharacterSkillVo> CharacterModel::getSkillByIndex(int slot) const {
    return findNth(_skillList, slot);
}

std::optional<int> CharacterModel::getIndexBySkillId(int skillId) const {
    const auto found = std::ranges::find(_skillList, skillId, &CharacterSkillVo::getId);
    if (found == _skillList.end()) return std::nullopt;
    // Slots count from 1: the first entry of the list is slot 1, which is the number that
    // updateSkill passes to nth.
    return static_cast<int>(found - _skillList.begin()) + 1;
}

SkillUpPlan CharacterModel::getUpAllLevelCost() const {
    // Sorts a copy, because the order of _skillList is what gives each skill its slot.
    auto skills = _skillList;
    std::ranges::sort(skills, {},
                      [](const CharacterSkillVo& skill) { return std::pair(skill.getLevel(), skill.getId()); });
    const MainPlayData& player = MainPlayData::get();
    SkillUpPlan plan;
    for (const CharacterSkillVo& skill : skills) {
        const auto row = skill.getCostRow();
        // A skill that is too dear does not end the search. With 100 copper and costs of 60, 50
        // and 30 in sorted order, the first is taken, the second exceeds the 40 left, and the
        // third still fits, for a total of 90.
        if (!skill.canRiseAt(player.level) || !row || row->cost_num > player.copper - plan.cost) continue;
        plan.cost += row->cost_num;
        plan.skillIds.insert(skill.getId());
    }
    return plan;
}

void CharacterModel::updateTitleInfo(const std::vector<OwnedTitleRecord>& titles) {
    _title.clear();
    for (const OwnedTitleRecord& title : titles) {
        // getTitleCountByType reads the row of each owned title without a check, so an id without
        // a row must not get into the map.
        if (ConfigManager::getTitle(title.title_id)) {
            _title[title.title_id] = title.time_stamp;
        } else {
            log_warn("the title {} is unknown", title.title_id);
        }
    }
}

std::optional<std::int64_t> CharacterModel::getTitleLimitTimeByTid(int titleId) const {
    const auto expiry = findIn(_title, titleId);
    return expiry ? std::optional(*expiry) : std::nullopt;
}

int CharacterModel::getTitleCountByType(int suit) const {
    return static_cast<int>(std::ranges::count(
        _title, suit, [](const auto& owned) { return ConfigManager::getTitle(owned.first)->title_type; }));
}

std::vector<int> CharacterModel::getShownTitles(int suit) const {
    std::vector<int> shown;
    for (int id : confById(table::title_type, suit)->title_id_list) {
        if (id == REPLACED_TITLE && _title.contains(REPLACING_TITLE)) id = REPLACING_TITLE;
        // Owned titles go to the front one by one, which reverses them, while the others keep
        // their order at the back. A suit of 1, 2, 3, 4 with 2 and 4 owned is shown as 4, 2, 1, 3.
        shown.insert(_title.contains(id) ? shown.begin() : shown.end(), id);
    }
    return shown;
}

void CharacterModel::updateDress(const std::vector<DressRecord>& dresses) {
    _dress.clear();
    for (const DressRecord& dress : dresses) {
        if (ConfigManager::getDress(dress.dress_id)) {
            _dress[dress.dress_id] = dress;
        } else {
            log_warn("the dress {} is unknown", dress.dress_id);
        }
    }
}

Ptr<const DressRecord> CharacterModel::getDressLimitTimeByTid(int dressId) const {
    return findIn(_dress, dressId);
}

int CharacterModel::getDressStep(int dressId) const {
    const auto owned = getDressLimitTimeByTid(dressId);
    // The server's step is forced into the range from 1 to the highest, so that callers can use it
    // as a position in the cost list.
    return owned ? std::clamp(owned->strength_lv, 1, CharacterDefine::DRESS_MAX_STEP) : 1;
}

DressCost CharacterModel::getDressNeedItemNum(int dressId) const {
    const auto row = ConfigManager::getDress(dressId);
    const int step = getDressStep(dressId);
    // An empty cost has a count of 0, which any bag would meet; callers must test itemTid before
    // they compare counts.
    if (!row || step == CharacterDefine::DRESS_MAX_STEP) return {};
    // The entry numbered by the current step holds the price of leaving it: a dress at step 2
    // reads entry 2. A dress that is not owned counts as step 1.
    const auto cost = findNth(row->stren, step);
    if (!cost) return {};
    return {cost->stren_cost_num, isPlayerMale() ? cost->male_cost_item : cost->female_cost_item};
}

std::vector<int> CharacterModel::getShownDresses() const {
    const auto suit = conf(table::dress_suit).find(MainPlayData::get().sex);
    if (!suit) return {};
    std::vector<int> shown;
    // Two passes over the same list put the owned dresses first and keep the configured order
    // within both groups.
    for (const bool isOwned : {true, false}) {
        for (const int id : suit->dress_id_list) {
            if (_dress.contains(id) == isOwned && ConfigManager::getDress(id)->sex == suit->sex) shown.push_back(id);
        }
    }
    return shown;
}

bool CharacterModel::canImproveDress(int dressId) const {
    // An owned dress is improved by its next step, any other by activating it, for which one piece
    // of the first item in its row is enough.
    if (_dress.contains(dressId)) {
        const DressCost cost = getDressNeedItemNum(dressId);
        return cost.itemTid && BagModel::get().getCntByItemTId(*cost.itemTid) >= cost.count;
    }
    const auto row = ConfigManager::getDress(dressId);
    return row && !row->item_id.empty() && BagModel::get().getCntByItemTId(row->item_id.front()) > 0;
}

bool CharacterModel::isShowDressRed() const {
    return std::ranges::any_of(getShownDresses(), [this](int id) { return canImproveDress(id); });
}
