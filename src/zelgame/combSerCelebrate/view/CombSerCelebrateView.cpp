/*
 * Adapts the shared celebration window to the merge celebration. The base class brings the board
 * and the common drawing; the methods here supply the rules, the claims, the preview and the day's
 * award, answered from the merge model or passed to the merge controller. active prepares the day
 * cells, fills them, selects the open day and refreshes the red dots last.
 */
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "layout/ServerMergerCelebration.h"
#include "schema/item_data.h"
#include "texts/combSerCelebrate.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateEvents.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"

// awardNameAsText goes with a coreItemDesc that holds words; openPreview sets awardNameIsText to
// match.
CombSerCelebrateView::CombSerCelebrateView(const ViewContext& context)
    : CelebrationMainView(context, layout::ServerMergerCelebration::FILENAME,
                          {.wholeTenThousands = true,
                           .quarterEffectShift = true,
                           .awardNameAsText = true,
                           .strengthShowcase = false,
                           .starsByQuality = true}) {}

CelebrationRules& CombSerCelebrateView::rules() const {
    return CombSerCelebrateController::getModel();
}

void CombSerCelebrateView::bindAllEvents() {
    CelebrationMainView::bindAllEvents();
    registerHelp(text::MergeCelebrateHelp);
}

void CombSerCelebrateView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateCombSerCelebrateAchieveData>([this] { onAchieveDataChanged(); });
    addGlobalEventHandler<Event::UpdateCombSerAchieveBoxData>([this] { onBoxDataChanged(); });
}

void CombSerCelebrateView::active() {
    const int days = CombSerCelebrateController::getModel().getActiviDay();
    prepareDays(days);
    for (int day = 1; day <= days; ++day) fillDayCell(day);
    _board.labTime->setVisible(false);
    // When there are days, the open day lies between 1 and their count, so it names a prepared
    // cell.
    selectDay(rules().getCelebrateOpenDay());
    refreshDayRedDots();
}

void CombSerCelebrateView::fillDayCell(int day) {
    // Days count from 1 and the cells from 0: day 1 is cell 0.
    const auto cell = _board.wtDay.at(day - 1);
    const auto head = rules().getDayHeadRow(day);
    if (!head) return;
    // An empty image name keeps the picture the cell already has.
    if (!head->coreItemImage.empty()) cell.wtAward->setPictureName(head->coreItemImage);
    const auto item = ConfigManager::getItemData(head->coreItemId);
    // This is false also when the item isn't found; such a day shows the plain name label with an
    // empty text.
    const bool petCard = item && item->type == BagDefine::ItemType::GirlCard;
    cell.lblDayRewardName->setVisible(!petCard);
    cell.wtPetName->setVisible(petCard);
    cell.spbDayStar->setVisible(petCard);
    const std::string name = item ? item->name : std::string{};
    if (!petCard) return cell.lblDayRewardName->setText(name);
    cell.wtPetName.lbpetRewardName->setText(name);
    // A pet card implies that the item was found, so it can be read here without another test.
    QualityLooks::setStarImgByStep(cell.spbDayStar, item->defaultcolor);
}

void CombSerCelebrateView::requestClaim(const CelebrationRow& row) {
    // An achievement is named to the server by type and id together, a box by its id alone.
    CombSerCelebrateController::get().reqGetAchiAward(row.type, row.id);
}

void CombSerCelebrateView::requestExchange(int boxId) {
    CombSerCelebrateController::get().reqGetBoxAward(boxId);
}

void CombSerCelebrateView::openPreview(int day) {
    const auto head = rules().getDayHeadRow(day);
    // Without a head row there is nothing to preview, so no window opens.
    if (!head) return;
    CombSerCelebrateController::get().openCombSerCelebrationPreview({.dayIdx = day,
                                                                     .displayType = head->displayType,
                                                                     .show = head->show,
                                                                     .awardData = head->preAward,
                                                                     .awardNameUrl = head->coreItemDesc,
                                                                     .awardNameIsText = true,
                                                                     .itemId = head->coreItemId});
}

// Gives 0 for a day without a head row.
int CombSerCelebrateView::dayItemId(int day) const {
    return CombSerCelebrateController::getModel().getShowDayItemId(day);
}

std::string CombSerCelebrateView::awardName(int day) const {
    return CombSerCelebrateController::getModel().getAwardNameUrl(day);
}
