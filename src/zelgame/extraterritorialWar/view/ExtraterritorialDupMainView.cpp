/*
 * Lays the field dungeons out in a paged list, fills each row as its cell is added and sends the
 * player to a dungeon's NPC. active() resets the list, takes it back to its start and sets the
 * edge markers. While the list scrolls both markers show; when the automatic scrolling ends,
 * refreshEdges() decides which stay. Bag and red-dot events touch only rows the list has a widget
 * for, and rows added later read the current data themselves.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupMainView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/region_dup.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

// A row shows at most this many kinds of ticket; entries of dup_key beyond the fourth are not
// drawn.
constexpr std::size_t TICKET_SLOTS = 4;
constexpr auto REACHED = engine::Color::rgb(0x00, 0xb0, 0x11);
/// The list's cells as the layout has them.
constexpr float CELL_WIDTH = 270;
// Used with the width to work out the offset of the right end. If either differs from the layout,
// the markers switch at the wrong place.
constexpr float CELL_SPACING = 10;

const ExtraterritorialDupVo& fieldDungeons() {
    return ExtraterritorialWarController::getModel().getDupVo();
}

}  // namespace

void ExtraterritorialDupMainView::onCreate() {
    _ui.imgBg->setPictureName("jpg/extrbg1.jpg");
    NotchFit::narrowWidth(*_ui.conTop);
    NotchFit::narrowWidth(*_ui.conBottom);
}

void ExtraterritorialDupMainView::bindAllEvents() {
    bindEvent(_ui.pgvDupList, zel::ItemAdd, &ExtraterritorialDupMainView::onItemAdd);
    bindEvent(_ui.pgvDupList, zel::Scrolling, [this] {
        // In mid-scroll both sides count as having more; the end of the automatic scrolling
        // corrects this.
        _ui.imgLeftEdge->setVisible(true);
        _ui.imgRightEdge->setVisible(true);
    });
    bindEvent(_ui.pgvDupList, zel::AutoScrollEnded, &ExtraterritorialDupMainView::refreshEdges);
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::RegionDupRule), _ui.conTop.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conTop.btnClose, [this] { _return.closeFrom(*this); });
}

void ExtraterritorialDupMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ExtraterritorialDupMainView::onBagRefresh);
    addGlobalEventHandler(&ExtraterritorialDupMainView::onRedDot);
}

void ExtraterritorialDupMainView::active(bool returnsToMain) {
    _return.set(returnsToMain);
    _ui.pgvDupList->reset(countOf(fieldDungeons().getDupDataList()));
    // Goes before refreshEdges(), which reads the scroll offset; a list left scrolled would
    // otherwise keep its old place.
    _ui.pgvDupList->jumpToTop();
    refreshEdges();
}

void ExtraterritorialDupMainView::onItemAdd(const zel::ItemEvent& event) {
    drawRow(Cell{event.item}, event.index + 1);
}

void ExtraterritorialDupMainView::drawRow(const Cell& cell, int position) {
    const auto row = findNth(fieldDungeons().getDupDataList(), position);
    // A position outside the list leaves the cell untouched.
    if (!row) return;
    cell.imgName->setPictureName(ExtraterritorialDupVo::getDupNameImgUrl(position));
    cell.imgBg->setPictureName(ExtraterritorialDupVo::getDupBgImgUrl(position));
    cell.lblLevel->setText(std::to_string(row->level));
    // Reaching the level exactly is enough.
    cell.lblLevel->setTextColor(MainPlayData::get().getLevel() >= row->level ? REACHED : Color::RED);
    for (std::size_t slot = 0; slot < TICKET_SLOTS; ++slot) {
        const auto& ticket = cell.conTicket.at(slot);
        // With 2 tickets in dup_key, slots 0 and 1 show and slots 2 and 3 are hidden. The test
        // below must stay ahead of the access to dup_key, which has no entry for the hidden slots.
        ticket->setVisible(slot < row->dup_key.size());
        if (slot >= row->dup_key.size()) continue;
        const std::int64_t held = BagController::getModel().getCntByItemTId(row->dup_key[slot].tid);
        ticket.lblCount->setText("x" + std::to_string(held));
        ticket.lblCount->setTextColor(held > 0 ? REACHED : Color::RED);
    }
    AwardCells::show(cell.awards, row->awards, {.size = 56, .most = 4});
    UIUtil::setRedDocVisible(cell.btnGo, fieldDungeons().getDupRedDotState(row->dup_id));
    bindEvent(cell.btnGo, [this, row] { onGo(*row); });
}

// The callbacks hold row by reference and may run after this method returns, so the caller must
// pass a row that outlives them.
void ExtraterritorialDupMainView::onGo(const RegionDupRow& row) {
    // Nothing happens until the question about changing the map is settled. This callback uses the
    // view and is therefore bound to it being open.
    TeamController::get().checkChangeMapAsk(
        {whileOpen(), [this, &row] {
             ExtraterritorialWarController& field = ExtraterritorialWarController::get();
             // The walk is bound to the controller instead of the view, because the view is closed
             // right after this call and must not take the callback with it.
             field.enterWarAndChallenge({field, [&row] {
                                             ExtraterritorialWarController::get().mainPlayerMoveToDupNpc(
                                                 row.dup_id, row.sid, row.tx, row.ty);
                                         }});
             FieldReturnFlag::closeBoth(*this);
         }});
}

void ExtraterritorialDupMainView::onBagRefresh(const Event::BagRefresh& change) {
    if (!ExtraterritorialWarController::get().checkTicketCountEnough(change)) return;
    // The end index is included. An index without a widget is skipped, and the list's index turns
    // into a position by adding 1.
    for (int index = _ui.pgvDupList->getBeginIndex(); index <= _ui.pgvDupList->getEndIndex(); ++index) {
        if (const auto item = _ui.pgvDupList->getVisitItem(index)) drawRow(Cell{item}, index + 1);
    }
}

void ExtraterritorialDupMainView::onRedDot(const Event::UpdateExtraterritorialDupRedDot& event) {
    const int position = fieldDungeons().getDupIndexByDupId(event.dupId);
    const auto item = _ui.pgvDupList->getVisitItem(position - 1);
    const auto row = findNth(fieldDungeons().getDupDataList(), position);
    // Only the dot is redrawn, not the row. A dungeon without a widget in the list is skipped.
    if (item && row) UIUtil::setRedDocVisible(Cell{item}.btnGo, fieldDungeons().getDupRedDotState(row->dup_id));
}

void ExtraterritorialDupMainView::edgeMarkers(float offset, int count, float cellWidth, float spacing, bool& left,
                                              bool& right) {
    const float x = -offset;
    // With 5 dungeons, a width of 270 and a spacing of 10, this is -(2.5 * 270 + 2 * 10) = -695.
    // An offset of 695 or more then counts as the right end and leaves only the left marker; an
    // offset of 0 or less leaves only the right one.
    const float rightEnd =
        -((static_cast<float>(count) - 2.5F) * cellWidth + (static_cast<float>(count) - 3) * spacing);
    // Between the two ends neither branch runs and both markers keep the values passed in.
    if (x <= rightEnd) {
        left = true;
        right = false;
    } else if (x >= 0) {
        left = false;
        right = true;
    }
}

void ExtraterritorialDupMainView::refreshEdges() {
    // The present visibility goes in as the starting value, because edgeMarkers() leaves both
    // untouched in mid-list.
    bool left = _ui.imgLeftEdge->isVisible();
    bool right = _ui.imgRightEdge->isVisible();
    const auto& list = *_ui.pgvDupList;
    edgeMarkers(_ui.pgvDupList->getScrollOffset(), list.getItemCount(), CELL_WIDTH, CELL_SPACING, left, right);
    _ui.imgLeftEdge->setVisible(left);
    _ui.imgRightEdge->setVisible(right);
}
