/*
 * Shows the drops of the guide's family boss fight as a single row, or a notice when there are
 * none. rebuild() sets the list to one row or zero, and onRowAdd() fills that row with the boss
 * and the gifts from awards(). The window hides an open dungeon result in active() and shows it
 * again in deactive(), which also moves the guide on.
 */
#include "zelgame/dup/view/resultView/DupBossFamilyAwardView.h"

#include <utility>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/ScrollView.h"
#include "schema/monster.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

using BossRow = layout::BossFamilyTotalGift::Wt1::BossRow;
/// The guide's step at which the window shows the drops; closing it runs the next, which leads to the way out.
constexpr int AWARD_STEP = 5;
constexpr int WAY_OUT_STEP = 6;
/// More cells than this scroll sideways.
constexpr int CELLS_IN_VIEW = 4;
constexpr float CELL_SIZE = 64;

// May be empty, so its users check it before reading.
Ptr<DupBossFamilyVo> guideRecord() {
    return DupMainController::getModel().getDupVoAs<DupBossFamilyVo>(DupDefine::BossFamilyGuideType);
}

}  // namespace

void DupBossFamilyAwardView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
    bindEvent(_ui.wt1.lvBoss, zel::ItemAdd, &DupBossFamilyAwardView::onRowAdd);
}

void DupBossFamilyAwardView::addAllGlobalEventHandler() {
    // Drops that arrive while the window is open replace the notice, as the row is built again
    // from the record.
    addGlobalEventHandler<Event::UpdateAllKillBossAward>(&DupBossFamilyAwardView::rebuild);
}

void DupBossFamilyAwardView::active() {
    rebuild();
    // The dungeon's result shows the same drops: it steps aside, rather than stand under this window with its lines cut
    // by this window's edge, and comes back when this one closes.
    _resultSteppedAside = game().ui().isOpened<DupSuccessView>();
    if (_resultSteppedAside) game().ui().hide(viewName<DupSuccessView>());
}

std::vector<RewardRecord> DupBossFamilyAwardView::awards() const {
    const auto record = guideRecord();
    std::vector<RewardRecord> all;
    if (!record || record->getResultAwards().empty()) return all;
    // Only the last entry of the result awards is shown, its groups joined into one list in their
    // order; back() needs the emptiness check above.
    for (const DupAwardGroup& group : record->getResultAwards().back()) {
        all.insert(all.end(), group.list.begin(), group.list.end());
    }
    return all;
}

void DupBossFamilyAwardView::rebuild() {
    const bool hasWon = !awards().empty();
    _ui.wt1.lvBoss->reset(hasWon ? 1 : 0);
    _ui.wt1.wtNothing->setVisible(!hasWon);
}

void DupBossFamilyAwardView::onRowAdd(const zel::ItemEvent& event) {
    const BossRow row{event.item};
    const auto record = guideRecord();
    // The boss is the first dungeon entry's monster. If the record, the entry or the monster is
    // missing, the head, level and name are left blank, but the gifts still show.
    const auto boss = record && !record->getDupInfos().empty()
                          ? conf(table::monster).find(record->getDupInfos().front().tid)
                          : nullptr;
    row.imgHead->setPictureName(boss ? fmt::format("icons/avatar/{}.png", boss->headid) : std::string());
    row.labLevel->setText(boss ? fmt::format("Lv.{}", boss->level) : std::string());
    // The name goes into markup, so it is escaped: a "<" in it would otherwise be read as the
    // start of a tag.
    row.rlabName->setText(
        fmt::format("<font color = '#956220'>{}</font>", zel::escapeMarkup(boss ? boss->name : std::string())));
    row.labInfo->setText("");
    const std::vector<RewardRecord> gifts = awards();
    auto& list = *row.lvGift;
    AwardCells::show(row.lvGift.giftRow, gifts, {.size = CELL_SIZE});
    // Four gifts fit and stay still; a fifth turns scrolling on.
    list.setScrollEnabled(std::ssize(gifts) > CELLS_IN_VIEW);
    list.jumpToTop();
}

void DupBossFamilyAwardView::deactive() {
    // The result comes back only if this window hid it, and the flag is cleared in the same step
    // so that it is not shown a second time. This happens before the guide's next step starts.
    if (std::exchange(_resultSteppedAside, false)) game().ui().show(viewName<DupSuccessView>());
    GuideController& guide = GuideController::get();
    if (guide.checkGuideById(GuideDefine::GUIDE_ID::BOSS_FAMILY, AWARD_STEP))
        guide.doGuide({}, GuideDefine::GUIDE_ID::BOSS_FAMILY, WAY_OUT_STEP);
}
