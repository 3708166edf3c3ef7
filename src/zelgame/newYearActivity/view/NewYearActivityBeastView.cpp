/*
 * Shows the festival beast with its hunting awards and leads the player to the boss family.
 * Opening the page takes a snapshot of the awards into _awards, and the grid's item events then
 * fill each cell from that snapshot. The model handle _beast lives from active to deactive, and
 * the page data is kept because the challenge button later needs its theme.
 */
#include "zelgame/newYearActivity/view/NewYearActivityBeastView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalBeast.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalPageLooks.h"
#include "zelgame/props/view/PropItem.h"

namespace {

using AwardCell = layout::SpringBeast::WtAward;
/// Added to the body's own offset.
constexpr engine::Vec2 BEAST_OFFSET{250, 160};

}  // namespace

void NewYearActivityBeastView::bindAllEvents() {
    bindEvent(_ui.btnChallenge, &NewYearActivityBeastView::challenge);
    bindEvent(_ui.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.pgvMissionAward, zel::ItemAdd, &NewYearActivityBeastView::onAwardAdd);
}

void NewYearActivityBeastView::active(const FestivalPageData& data) {
    _data = data;
    _awards = FestivalBeast::currentAwards();
    // The snapshot must be taken before this reset, as the cells that the reset adds look up their
    // award in _awards.
    _ui.pgvMissionAward->reset(countOf(_awards));
    // Removing the former model first keeps a second activation from leaving two beasts in the
    // widget.
    UIModels::removeModelInUI(_beast);
    _beast = UIModels::addModelInWidget(_ui.wtModel, NewYearActivityDefine::BEAST_MODEL, BEAST_OFFSET);
    FestivalPageLooks::showSlogan(_ui.wt2.img10, data.themeType, FestivalPageLooks::BEAST_SLOGAN);
}

void NewYearActivityBeastView::deactive() {
    UIModels::removeModelInUI(_beast);
    _beast = nullptr;
}

void NewYearActivityBeastView::onAwardAdd(const zel::ItemEvent& event) {
    const AwardCell cell{event.item};
    const auto award = findNth(_awards, event.index + 1);
    // A cell with no award behind its index is hidden, so it does not show the layout's own
    // content.
    cell->setVisible(static_cast<bool>(award));
    if (!award) return;
    PropItem::createRewardItem(cell.wtIcon, *award);
    cell.labName->setText(qualityColoredItemName(award->tid));
}

// The frame closes whenever the boss family is open to the player, even if it refused this time for another reason.
void NewYearActivityBeastView::challenge() {
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
    if (FuncOpenController::get().isFuncOpen(FuncId::BossFamily))
        NewYearActivityController::get().closeNewYearActivityView(_data.themeType);
}
