#include "zelgame/towerPVP/model/TowerPVPModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"

namespace {

constexpr auto FLOOR_AWARDS = table::ldzz_ceng_award;
constexpr auto POINT_STAGES = table::ldzz_jifen_award;
// The point stages the trace shows, one for each floor below the top.
constexpr int LAST_SHOWN_STAGE = TowerPVPDefine::MAX_FLOOR - 1;

}  // namespace

std::vector<RewardRecord> TowerPVPModel::getOneFloorAwardList(int floor) {
    if (floor < 1 || floor > TowerPVPDefine::MAX_FLOOR) return {};
    const auto row = conf(FLOOR_AWARDS).find(floor);
    return row ? row->award_level : std::vector<RewardRecord>{};
}

std::vector<RewardRecord> TowerPVPModel::getAwardList(const std::vector<LdzzLevelAward>& bands, int playerLevel) {
    const auto band =
        std::ranges::find_if(bands, [playerLevel](const LdzzLevelAward& each) { return each.level >= playerLevel; });
    return band == bands.end() ? std::vector<RewardRecord>{} : band->index;
}

int TowerPVPModel::shownPointStage(int awardState) {
    return std::clamp(awardState, 0, LAST_SHOWN_STAGE);
}

bool TowerPVPModel::isEveryPointStageCollected(int awardState) {
    return awardState > LAST_SHOWN_STAGE;
}

Ptr<const LdzzJifenAwardRow> TowerPVPModel::getPointStage(int stage) {
    if (stage < 1) return nullptr;
    return conf(POINT_STAGES).find(stage);
}
