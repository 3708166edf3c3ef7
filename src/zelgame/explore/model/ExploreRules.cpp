/*
 * Pure calculations over the config tables and the caller's Counts test; nothing is kept between
 * calls. The gain preview runs from baseRow to a base amount, then adds rates taken from the
 * counting pets, and expectedGain turns the four numbers into one. Lookups that find nothing end
 * in 0 or an empty preview instead of an error. dealBoxes is the one function that changes its
 * argument.
 */
#include "zelgame/explore/model/ExploreRules.h"

#include <algorithm>
#include <cmath>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/explore_cfg.h"
#include "schema/pet_cfg.h"
#include "texts/explore.h"

namespace {

constexpr double RATE_UNIT = 10000;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int PERCENT_UNIT = 100;

std::int64_t baseOf(int scene, const ExploreBaseAwardCfgRow& row) {
    using namespace ExploreDefine::ExploreIdType;
    if (scene == Exp) return row.base_get_exp_item_list.empty() ? 0 : row.base_get_exp_item_list.front().count;
    if (scene == Skill) return row.base_get_sprite;
    return row.base_get_copper;
}

std::int64_t colorRate(const ExploreCfgRow& row, int petTid) {
    const auto pet = ConfigManager::getPetCfg(petTid);
    const auto entry = pet ? findNth(row.pet_color_add_rate, pet->color) : nullptr;
    return entry ? entry->rate : 0;
}

}  // namespace

std::int64_t ExploreGainPreview::expectedGain() const {
    // The three rates add up before they multiply the base, and the fraction is cut: base 101 with
    // rates totalling 5000 gives 101 * 1.5 = 151.5, so 151.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(baseNum) *
                                                (1 + static_cast<double>(numRate + starRate + guildRate) / RATE_UNIT)));
}

namespace ExploreRules {

Ptr<const ExploreBaseAwardCfgRow> baseRow(int scene, int subtype, int level) {
    Ptr<const ExploreBaseAwardCfgRow> kept;
    for (const ExploreBaseAwardCfgRow& row : ConfigManager::getExploreBaseAwardConfig()) {
        if (row.explore_id != scene || row.subtype != subtype) continue;
        // Stopping here relies on the rows of one scene and subtype standing in ascending lv. A
        // row out of order would hide the later ones.
        if (row.lv > level) break;
        kept = &row;
    }
    return kept;
}

std::vector<int> countingPets(const ExploreCfgRow& row, const Counts& counts) {
    std::vector<int> pets;
    std::ranges::copy_if(row.pet_tid_list, std::back_inserter(pets), counts);
    return pets;
}

ExploreGainPreview preview(const ExploreCfgRow& row, int subtype, int level, const Counts& counts) {
    const auto base = baseRow(row.id, subtype, level);
    if (!base) return {};
    const std::vector<int> pets = countingPets(row, counts);
    ExploreGainPreview preview{.baseNum = baseOf(row.id, *base),
                               .numRate = static_cast<std::int64_t>(row.pet_num_add_rate) * countOf(pets)};
    // The number bonus grows per pet, so a rate of 500 with three counting pets gives 1500, while
    // this one depends on each pet's color. The leader bonus below is taken once, from the first
    // guide that counts.
    for (const int pet : pets) preview.starRate += colorRate(row, pet);
    const auto leader = std::ranges::find_if(row.guide_list, [&](const auto& guide) { return counts(guide.pet_tid); });
    if (leader != row.guide_list.end()) preview.guildRate = leader->guide_rate;
    return preview;
}

std::vector<int> partyOrder(const ExploreCfgRow& row, const Counts& counts) {
    std::vector<int> order = countingPets(row, counts);
    std::ranges::copy_if(row.pet_tid_list, std::back_inserter(order), [&](int tid) { return !counts(tid); });
    return order;
}

int quickCost(const ExploreCfgRow& row, std::int64_t remainingSeconds) {
    const auto step =
        std::ranges::find_if(row.quick_info, [&](const auto& step) { return remainingSeconds <= step.remian_time; });
    return step != row.quick_info.end() ? step->conusme_gold : 0;
}

int durationMinutes(int scene, int subtype) {
    const auto row = ConfigManager::getExploreTimeConfig(scene);
    const auto choice = row ? findNth(row->explore_time, subtype) : nullptr;
    return choice ? choice->minutes : 0;
}

std::string durationText(int minutes) {
    if (minutes < MINUTES_PER_HOUR) return lang(text::ExploreMinutes, minutes);
    return lang(text::ExploreHours, numberText(static_cast<double>(minutes) / MINUTES_PER_HOUR));
}

std::string rateText(std::int64_t rate) {
    // Integer division drops what is below a whole percent, so 1550 shows as 15.
    return lang(text::ExploreRate, rate / PERCENT_UNIT);
}

void dealBoxes(Boxes& boxes, const std::vector<int>& events) {
    const auto holds = [](const ExploreEventBox& box) { return box.look == ExploreDefine::BoxHoldsEvent; };
    // After this pass no more boxes hold than there are events, so the next pass gives each
    // holding box a target.
    int holding = static_cast<int>(std::ranges::count_if(boxes, holds));
    for (auto box = boxes.rbegin(); box != boxes.rend() && holding > countOf(events); ++box) {
        if (!holds(*box)) continue;
        *box = {};
        --holding;
    }
    std::size_t next = 0;
    for (ExploreEventBox& box : boxes) {
        if (holds(box) && next < events.size()) box.target = events[next++];
    }
    // Events left over once the boxes are full stay undealt.
    for (ExploreEventBox& box : boxes) {
        if (!holds(box) && next < events.size()) box = {.look = ExploreDefine::BoxHoldsEvent, .target = events[next++]};
    }
}

}  // namespace ExploreRules
