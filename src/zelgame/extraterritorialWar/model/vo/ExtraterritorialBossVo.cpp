#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialBossVo.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/region_boss.h"
#include "texts/common.h"

namespace {

constexpr std::array BOSS_DIFFICULTY_DESC{text::DifficultyEasy, text::DifficultyNormal, text::DifficultyHard,
                                          text::DifficultyNightmare};

}  // namespace

Ptr<const RegionBossRow> ExtraterritorialBossVo::getBossData(int position) const {
    return findNth(conf(table::region_boss).rows(), position);
}

int ExtraterritorialBossVo::getBossDifficulty(int dupId) const {
    const auto row = conf(table::region_boss).find(dupId);
    return row ? row->difficulty : 1;
}

std::string ExtraterritorialBossVo::getBossDifficultyDesc(int dupId) const {
    const auto text = findNth(BOSS_DIFFICULTY_DESC, getBossDifficulty(dupId));
    return text ? lang(*text) : std::string();
}
