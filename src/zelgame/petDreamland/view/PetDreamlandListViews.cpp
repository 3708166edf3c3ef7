#include "zelgame/petDreamland/view/PetDreamlandListViews.h"

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "params/petDungeon.h"
#include "schema/award.h"
#include "schema/pet_dungeon.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"

namespace {

constexpr int MEDALLED = 3;

std::string rangeText(const PetDreamlandAwardRow& row) {
    if (row.ranking_min != row.ranking_max)
        return "第" + std::to_string(row.ranking_min) + "-" + std::to_string(row.ranking_max) + "名";
    if (row.ranking_min == 0) return "参与奖励";
    return "第" + std::to_string(row.ranking_min) + "名";
}

std::string rankText(int rank) {
    return rank == 0 ? std::string("未上榜") : std::to_string(rank);
}

std::vector<RewardRecord> rankAwardsOf(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : std::vector<RewardRecord>();
}

}  // namespace

void PetDreamlandAwardView::onCreate() {
    AwardCells::showNamedRow(_ui.killStrip, rankAwardsOf(ConfigManager::getSystemParam(param::DreamlandLastBlowAward)));
    for (const PetDreamlandAwardRow& row : conf(table::pet_dreamland_award)) {
        const auto line = _ui.lvAwards->addItem<layout::BeautyDreamtaleAwardlist::AwardRow>();
        line.labRange->setText(rangeText(row));
        if (row.ranking_min == row.ranking_max && row.ranking_min >= 1 && row.ranking_min <= MEDALLED)
            line.labRange->setIcon("rank_medal_" + std::to_string(row.ranking_min) + ".png");
        AwardCells::show(line.cells, rankAwardsOf(row.ranking_award), {.size = 64});
    }
}

void PetDreamlandAwardView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetDreamlandRankView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetDreamlandRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetDreamlandRank>(&PetDreamlandRankView::drawList);
    addGlobalEventHandler<Event::UpdatePetDreamlandMyRank>(&PetDreamlandRankView::drawMine);
}

void PetDreamlandRankView::active() {
    drawList();
    drawMine();
    PetDreamlandController::get().sendGetDamageRank();
}

void PetDreamlandRankView::drawList() {
    const auto& ranks = PetDreamlandController::getModel().getRankList();
    _ui.lvRank->clearItems();
    for (int rank = 1; ranks.contains(rank); ++rank) {
        const auto row = _ui.lvRank->addItem<layout::BeautyDreamtaleRank::RankRow>();
        const DreamlandRankEntry& entry = ranks.at(rank);
        row.labRank->setText(rankText(entry.rank));
        row.labName->setText(entry.name);
        row.labDamage->setText(NumberTexts::toChangeFightShow(entry.damage));
    }
}

void PetDreamlandRankView::drawMine() {
    const auto& mine = PetDreamlandController::getModel().getMyRankInfo();
    _ui.wtMine->setVisible(mine.has_value());
    if (!mine) return;
    _ui.wtMine.labRank->setText(rankText(mine->rank));
    _ui.wtMine.labName->setText(mine->name);
    _ui.wtMine.labDamage->setText(NumberTexts::toChangeFightShow(mine->damage));
}
