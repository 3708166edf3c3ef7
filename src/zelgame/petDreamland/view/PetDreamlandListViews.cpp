/*
 * Fills two list windows of the dreamland boss, the awards by rank and the damage ranking. The
 * award list comes from configuration tables alone and is built when the window is created. The
 * ranking comes from the model: it is drawn at once from what is there, fresh data is requested,
 * and the rank events draw it again.
 */
#include "zelgame/petDreamland/view/PetDreamlandListViews.h"

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "core/utils/Lang.h"
#include "params/petDungeon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/award.h"
#include "schema/pet_dungeon.h"
#include "texts/petDreamland.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int MEDALLED = 3;

std::string rangeText(const PetDreamlandAwardRow& row) {
    // A row of 4 to 10 reads as a range and one of 2 to 2 as a single place. A row of 0 to 0
    // stands for no place at all and is the award for taking part.
    if (row.ranking_min != row.ranking_max)
        return "第" + std::to_string(row.ranking_min) + "-" + std::to_string(row.ranking_max) + "名";
    if (row.ranking_min == 0) return "参与奖励";
    return "第" + std::to_string(row.ranking_min) + "名";
}

bool isEvenRow(int position) {
    return position % 2 == 0;
}

/// A rank row's look: its place, the player's VIP picture, the name, the fight and the damage.
template <class Row>
void drawEntry(const Row& row, const DreamlandRankEntry& entry) {
    RankMark::show(row.mark, entry.rank);
    // Both cases without a picture, a VIP level of 0 and a level that VipIcons has no name for,
    // end as an empty string and hide it. Visibility is set each time because the player's own row
    // is reused between draws.
    const std::string vip = entry.vip > 0 ? VipDefine::VipIcons(entry.vip) : std::string();
    row.imgVip->setVisible(!vip.empty());
    if (!vip.empty()) row.imgVip->setPictureName(vip);
    row.labName->setText(entry.name);
    row.labFight->setText(NumberTexts::toChangeFightShow(entry.fight));
    row.labDamage->setText(NumberTexts::toChangeFightShow(entry.damage));
}

// An unknown award id gives an empty list.
std::vector<RewardRecord> rankAwardsOf(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : std::vector<RewardRecord>();
}

}  // namespace

void PetDreamlandAwardView::onCreate() {
    AwardCells::showNamedRow(_ui.killStrip, rankAwardsOf(ConfigManager::getSystemParam(param::DreamlandLastBlowAward)));
    int position = 0;
    for (const PetDreamlandAwardRow& row : conf(table::pet_dreamland_award)) {
        const auto line = _ui.lvAwards->addItem<layout::BeautyDreamtaleAwardlist::AwardRow>();
        line.imgStripe->setVisible(isEvenRow(++position));
        line.labRange->setText(rangeText(row));
        // Medals go to single places 1 to 3; a range such as 2 to 3 gets none.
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
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::DreamRankHelp), _ui.btnHelp->getScreenCenter()); });
}

void PetDreamlandRankView::addAllGlobalEventHandler() {
    // Either event redraws the whole window, since the player's own entry also decides which row
    // of the list is styled as his.
    addGlobalEventHandler<Event::UpdatePetDreamlandRank>(&PetDreamlandRankView::draw);
    addGlobalEventHandler<Event::UpdatePetDreamlandMyRank>(&PetDreamlandRankView::draw);
}

void PetDreamlandRankView::active() {
    // Drawn before the request, so that the window shows the ranks already held while newer ones
    // are awaited.
    draw();
    PetDreamlandController::get().sendGetDamageRank();
}

void PetDreamlandRankView::draw() {
    drawList();
    drawMine();
}

void PetDreamlandRankView::drawList() {
    const auto& model = PetDreamlandController::getModel();
    const auto& ranks = model.getRankList();
    _ui.lvRank->clearItems();
    int rank = 1;
    // Walks up from rank 1 and stops at the first gap: with ranks 1, 2 and 4 held, two rows are
    // drawn.
    for (; ranks.contains(rank); ++rank) {
        const auto row = _ui.lvRank->addItem<layout::BeautyDreamtaleRank::RankRow>();
        row.imgStripe->setVisible(isEvenRow(rank));
        // The player's place in the list looks as his own row below it.
        if (model.isOwnRank(rank)) row->setStyle(RankMark::OwnRowStyle);
        drawEntry(row, ranks.at(rank));
    }
    // The counter is still 1 only if the first lookup failed, which means that no row was added.
    _ui.labEmpty->setVisible(rank == 1);
}

void PetDreamlandRankView::drawMine() {
    const auto& mine = PetDreamlandController::getModel().getMyRankInfo();
    // Without an entry of the player's own the row is hidden, and its old contents are left as
    // they were.
    _ui.wtMine->setVisible(mine.has_value());
    if (mine) drawEntry(_ui.wtMine, *mine);
}
