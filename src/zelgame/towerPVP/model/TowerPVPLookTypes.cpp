#include "zelgame/towerPVP/model/TowerPVPLookTypes.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "schema/activity_all.h"
#include "schema/item_data.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace TowerPVPLookTypes {
namespace {

namespace Prop = OpenActivityDefine::RankActivitySpecialProp;
namespace Rank = OpenActivityDefine::RankType;

constexpr std::array LEVEL_ITEMS{Prop::PrimaryExp, Prop::MiddleExp, Prop::SeniorExp};
constexpr std::array XF_ITEMS{
    Prop::LingYu1,           Prop::LingYu2,           Prop::BaseHeartPackage1,    Prop::BaseHeartPackage2,
    Prop::RareHeartPackage1, Prop::RareHeartPackage2, Prop::SpecialHeartPackage1, Prop::SpecialHeartPackage2};
constexpr std::array SKILL_ITEMS{Prop::PetSkillExp1, Prop::PetSkillExp2};

template <std::size_t N>
bool holds(const std::array<int, N>& items, int tid) {
    return std::ranges::find(items, tid) != items.end();
}

bool isPetSkillItem(int tid) {
    const auto item = conf(table::item_data).find(tid);
    return item && item->type == Prop::PetSkillType;
}

}  // namespace

bool matches(int lookType, int tid) {
    switch (lookType) {
        case Rank::level: return holds(LEVEL_ITEMS, tid);
        case Rank::xf: return holds(XF_ITEMS, tid) || isPetSkillItem(tid);
        case Rank::skill: return holds(SKILL_ITEMS, tid);
        default: return false;
    }
}

std::optional<int> firstMatch(const std::vector<ActivityAward>& awards, int lookType) {
    const auto found =
        std::ranges::find_if(awards, [lookType](const ActivityAward& award) { return matches(lookType, award.tid); });
    if (found == awards.end()) return std::nullopt;
    return static_cast<int>(found - awards.begin());
}

}  // namespace TowerPVPLookTypes
