#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"

#include "core/managers/ConfigManager.h"

namespace {

// Knockout rows by position.
constexpr int RUNNER_UP_ROW = 2;
constexpr int SEMI_FINAL_ROW = 3;
constexpr int QUARTER_FINAL_ROW = 4;

}  // namespace

std::vector<RewardRecord> PeakCompetitionModel::getMultiCombatSurviveAwardData() {
    const auto row = ConfigManager::getPeakCompetitionMultiCombatSurviveAward(1);
    return row ? row->award_alive : std::vector<RewardRecord>{};
}

const Table<DfjjRankAwardRow>& PeakCompetitionModel::getMultiCombatRankAwardData() {
    return ConfigManager::getPeakCompetitionMultiCombatRankAward();
}

std::vector<RewardRecord> PeakCompetitionModel::getMultiCombatAwardDataByScoreRank(int rank) {
    for (const DfjjRankAwardRow& band : getMultiCombatRankAwardData()) {
        if (band.minrank <= rank && rank <= band.maxrank) return band.award;
    }
    return {};
}

Ptr<const DfjjRankAwardRow> PeakCompetitionModel::getSingleCombatRankAwardData(int position) {
    return ConfigManager::getPeakCompetitionSingleCombatRankAward(position);
}

const Table<DfjjRankAwardRow>& PeakCompetitionModel::getSingleCombatRankAwardData() {
    return ConfigManager::getPeakCompetitionSingleCombatRankAward();
}

int PeakCompetitionModel::singleCombatRowOfPlace(int place) {
    switch (place) {
        case 2: return RUNNER_UP_ROW;
        case 4: return SEMI_FINAL_ROW;
        default: return QUARTER_FINAL_ROW;
    }
}

std::vector<RewardRecord> PeakCompetitionModel::getSingleCombatBoxAwardData() {
    const auto row = ConfigManager::getPeakCompetitionBoxAward(1);
    return row ? row->reward_show : std::vector<RewardRecord>{};
}
