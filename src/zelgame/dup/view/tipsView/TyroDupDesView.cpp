/*
 * Shows a story chapter's card, with its name, text and awards, and closes it when its seconds run
 * out. Opened without a card it describes the dungeon just entered; opened with one it describes
 * the dungeon that the card names. That choice, kept in _card, also decides the seconds, the
 * source of the awards, whether a touch closes it and what follows the closing. Opening it halts
 * the player and stops the hook.
 */
#include "zelgame/dup/view/tipsView/TyroDupDesView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/item_data.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

namespace {

using ToolItem = layout::StoryChapterNew::Panel::WtTool::WtToolItem;
/// Seconds of a card shown on entering a story dungeon, and of one opened with a record.
constexpr int ENTRY_SECONDS = 10;
constexpr int RECORD_SECONDS = 3;
constexpr float AWARD_GAP = 4;

// An id without an award row gives no rewards, so the card opens with an empty list.
std::vector<RewardRecord> awardRow(int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    return award ? award->index : std::vector<RewardRecord>{};
}

}  // namespace

void TyroDupDesView::onCreate() {
    _ui.panel.imgScroll->setAnchorPoint({0.5F, 0.5F});
}

void TyroDupDesView::bindAllEvents() {
    bindEvent(_ui.panel.wtTool.pgv1, zel::ItemAdd, &TyroDupDesView::onAwardAdd);
    // Only the card of the entered dungeon gives way to a touch.
    bindEvent(_ui.imgBlack, [this] {
        if (!_card) close();
    });
}

void TyroDupDesView::active(std::optional<ChapterCard> card) {
    // Set before anything else, as the touch handler and deactive both read it to tell the two
    // uses apart.
    _card = std::move(card);
    const int dupId = _card ? _card->dupid : DupMainController::getModel().getEnterDupId();
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    const int seconds = _card ? RECORD_SECONDS : ENTRY_SECONDS;
    if (!_card) {
        _awards = row ? awardRow(row->extra_pai) : std::vector<RewardRecord>{};
    } else if (const auto* list = std::get_if<std::vector<RewardRecord>>(&_card->award)) {
        // A card brings either the rewards themselves or, in the branch below, the id of the award
        // row that holds them.
        _awards = *list;
    } else {
        _awards = awardRow(std::get<int>(_card->award));
    }
    // A dungeon without a config row still opens its card, with blank texts.
    _ui.panel.titleNode.labChapterTitle->setText(row ? row->name : std::string());
    _ui.panel.chapterDesc->setText(row ? row->enter_desc : std::string());
    _ui.panel.wtTime.blabSecond->setText(seconds);

    // The list is as wide as its cells and stands in the middle of its holder, so the row is centred.
    auto& list = *_ui.panel.wtTool.pgv1;
    const float cell = list.getItemSize().width;
    const int count = std::ssize(_awards);
    const float room = _ui.panel.wtTool->getWidth();
    const int margin = AwardCells::centredRowMargin(room, count, cell, AWARD_GAP);
    // The margin is taken off on both sides: in a room of 300 a margin of 26 leaves a list 248
    // wide. A negative margin counts as 0, so a long row gets the whole room, and the list is at
    // least one cell wide.
    list.setWidth(std::max(cell, room - 2 * static_cast<float>(std::max(0, margin))));
    // Reset after _awards and the width are set, since onAwardAdd takes the rewards from _awards.
    list.reset(count);

    // The player stands still while the card is up; deactive starts the hook again by its
    // conditions when the card was for an entered dungeon.
    SceneController::get().playerRockerStand();
    OnHookController::get().stopOnHook();
    // A card shown again while it counts counts on from the new seconds, in step with its second.
    if (_countdown.isRunning()) return _countdown.setSecondsLeft(seconds);
    // The first step waits a second, because the label already got the full number above.
    _countdown.start(
        seconds, [this](std::int64_t secondsLeft) { _ui.panel.wtTime.blabSecond->setText(secondsLeft); },
        [this] { close(); }, {.stepAtOnce = false});
}

void TyroDupDesView::onAwardAdd(const zel::ItemEvent& event) {
    const ToolItem cell{event.item};
    const auto reward = findNth(_awards, event.index + 1);
    // Cleared before the check, so a reused cell without a reward shows no old icon.
    cell.wtIcon->destroyAllChildren();
    if (!reward) return;
    PropItem::createRewardItem(cell.wtIcon, *reward);
    const auto item = ConfigManager::getItemData(reward->tid);
    // An item without data counts as quality 0 and gets a blank name.
    const int quality = item ? item->defaultcolor : 0;
    // Qualities count from 0 and findNth from 1, so quality 2 takes the third colour. A quality
    // beyond the table falls back to white.
    const auto colour = findNth(Quality::PropNameColorExceptBag, quality + 1);
    cell.labName->setText(
        fmt::format("<font color='{}'>{}</font>", colour ? *colour : "#ffffff", item ? item->name : std::string()));
}

void TyroDupDesView::deactive() {
    // Stopped first, so the count can't close the window again after it was closed by a touch.
    _countdown.stop();
    if (!_card) {
        OnHookController::get().startHookByCondition();
    } else if (_card->cb) {
        _card->cb();
    }
    // Let go last, because the callback that has just run is held inside the card.
    _card.reset();
}
