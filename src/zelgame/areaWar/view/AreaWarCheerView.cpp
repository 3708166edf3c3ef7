/*
 * Shows the wars as rows of two territories and lets the player cheer for one side. Opening draws
 * the pairs, the two awards and the time left; afterwards the global events draw the parts that
 * changed. Pressing a cheer button goes through askCheer, which checks the territory again and
 * asks for confirmation before AreaWarOutside sends the request. The count-down runs only while
 * cheering is open, driven by onUpdate through _tick.
 */
#include "zelgame/areaWar/view/AreaWarCheerView.h"

#include <fmt/format.h>

#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "texts/areaWar.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using AreaWarConst::AreaState;

constexpr double CHEER_SCROLL_DELAY = 0.1;
constexpr double CHEER_SCROLL_BACK_SECONDS = 0.8;

AreaWarModel& cheerWar() {
    return AreaWarController::getModel();
}

// Gives at most AWARDS_SHOWN rewards from the front of the award's row, so five become the first
// three. A missing row gives an empty list. The cut is made on a copy, which leaves the row itself
// whole.
std::vector<RewardRecord> firstAwards(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    std::vector<RewardRecord> awards = row ? row->index : std::vector<RewardRecord>{};
    if (awards.size() > AreaWarCheerView::AWARDS_SHOWN) awards.resize(AreaWarCheerView::AWARDS_SHOWN);
    return awards;
}

// A territory can be cheered for while its guild is stationed or fighting, not when it is empty or
// already occupied. The state counts only if hasArea agrees, whatever getArea gives for an unknown
// id.
bool isCheerable(int territoryId) {
    const auto state = static_cast<AreaState>(cheerWar().getArea(territoryId).state);
    return cheerWar().hasArea(territoryId) && (state == AreaState::Station || state == AreaState::Fight);
}

}  // namespace

void AreaWarCheerView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAreaWarCheer>(&AreaWarCheerView::drawPairs);
    // A change of territories can also open or close cheering, so the count-down is set up again
    // along with the rows.
    addGlobalEventHandler<Event::UpdateAreaWarArea>([this] {
        drawPairs();
        refreshCheerState();
    });
}

void AreaWarCheerView::active() {
    drawPairs();
    AwardCells::show(_ui.cheerAward, firstAwards(AreaWarConst::AWARD_ID_CHEER));
    AwardCells::show(_ui.winAward, firstAwards(AreaWarConst::AWARD_ID_CHEER_WIN));
    refreshCheerState();
    // The opening roll: shortly after the window opens, the list jumps to its end and scrolls back
    // to the first pair.
    performWithDelay(_ui.lvPair,
                     {whileOpen(),
                      [this] {
                          _ui.lvPair->jumpToBottom();
                          _ui.lvPair->scrollToTop(CHEER_SCROLL_BACK_SECONDS);
                      }},
                     CHEER_SCROLL_DELAY);
}

void AreaWarCheerView::deactive() {
    enableUpdate(false);
    _tick.reset();
}

void AreaWarCheerView::drawPairs() {
    // Counts pairs up to the number of wars, stopping at the first whose even territory has no
    // row. With 5 wars and rows for territories 1 to 8, ids 2, 4, 6 and 8 are found and 10 is not,
    // so 4 pairs are drawn.
    int pairs = 0;
    while (pairs < cheerWar().getWarNum() && ConfigManager::getTerritoryConfig(2 * (pairs + 1))) ++pairs;
    // Drawn again at every change: the rows are filled again where they stand, so the list stays where the player
    // scrolled it and its opening roll goes on; only another count of pairs makes them anew.
    zel::ListView& list = *_ui.lvPair;
    if (list.getItemCount() != pairs) {
        // Read before clearing and put back once the new rows stand.
        const float offset = list.getScrollOffset();
        list.clearItems();
        for (int pair = 0; pair < pairs; ++pair) list.addItem<layout::AreaWarfareCheer::Pair>();
        list.jumpToOffset(offset);
    }
    const auto rows = list.getItems();
    for (int pair = 1; pair <= pairs; ++pair) {
        const layout::AreaWarfareCheer::Pair row{rows.at(static_cast<std::size_t>(pair - 1))};
        // Pair n holds territories 2n - 1 and 2n: pair 3 sits at index 2 and shows 5 on the left
        // and 6 on the right.
        fillSide(row.side.at(0), 2 * pair - 1, true);
        fillSide(row.side.at(1), 2 * pair, false);
    }
}

void AreaWarCheerView::fillSide(const Side& side, int territoryId, bool isLeft) {
    const TerritoryRecord area = cheerWar().getArea(territoryId);
    const bool empty = !cheerWar().hasArea(territoryId) || area.state == static_cast<int>(AreaState::Empty);
    const AreaWarController& controller = AreaWarController::get();
    side.imgArea->setPictureName(fmt::format("img_area{:02}.png", territoryId));
    // Set before the early return for empty sides: rows are used again, so a mark from an earlier
    // fill has to be cleared in either case.
    side.success->setVisible(isLeft && area.state == static_cast<int>(AreaState::Occupy));
    if (empty) {
        side.btnCheer->setVisible(false);
        side.cheered->setVisible(false);
        side.labFight->setText("总战斗力:0");
        side.labGuild->setText("暂无");
        return;
    }
    side.btnCheer->setVisible(controller.isAreaCanCheer(territoryId) && !controller.isCheered());
    // The guild's id and name are captured by value, since the local record is gone by the time
    // the button is pressed.
    bindEvent(side.btnCheer,
              [this, territoryId, id = area.guild_id, name = area.guild_name] { askCheer(territoryId, id, name); });
    side.cheered->setVisible(controller.isCheered() && cheerWar().getCheerGuild() == area.guild_id);
    side.labFight->setText("总战斗力:" + std::to_string(area.fight));
    side.labGuild->setText(area.guild_name.empty() ? "轮空" : "[帮]" + area.guild_name);
}

void AreaWarCheerView::askCheer(int territoryId, const std::string& guildId, const std::string& guildName) {
    // Checked again on the press, because the territory's state may have changed since the row was
    // drawn.
    if (!isCheerable(territoryId)) return TipController::get().showMsgOnNode(lang(text::AreaWarCheerClosed));
    TipController::get().showConfirm(
        lang(text::PromptTitle), lang(text::AreaWarCheerAsk, zel::escapeMarkup(guildName)),
        {whileOpen(), [guildId] { AreaWarOutside::get().sendTerritoryWarCheerGuild(guildId); }});
}

void AreaWarCheerView::refreshCheerState() {
    // The old count-down is dropped first, so repeated calls do not pile up entries for the same
    // label and a closed cheer leaves none running.
    _tick.reset();
    const bool open = AreaWarController::get().isCanCheer();
    enableUpdate(open);
    if (!open) return _ui.labInfo->setText(lang(text::AreaWarCheerClosed));
    const std::int64_t end = PlayHallController::getModel().getEndTimestamp(PlayHallDefine::ActivityIdList::AreaWar);
    _tick.setFormat([](std::int64_t left) { return "助威倒计时：" + Time::getRemainTime4(static_cast<double>(left)); });
    _tick.add(_ui.labInfo, {}, end);
    // Fills the label at once instead of leaving it until the next onUpdate.
    _tick.update(GameData::get().getServerTime());
}

void AreaWarCheerView::onUpdate(double) {
    // Takes the server's time anew instead of adding up frame times, so the count-down cannot
    // drift.
    _tick.update(GameData::get().getServerTime());
}
