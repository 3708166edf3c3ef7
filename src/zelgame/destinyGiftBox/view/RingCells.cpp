/*
 * Moves and fills the cells of a ring board for the windows that own it. Callers number cells from
 * 1, and each cell has a fixed resting place that every outward move is measured by, however far
 * the ring has turned. A new move first stops the cell's running actions, so the latest order
 * wins. The static helpers for price, countdown and preview keep no state here.
 */
#include "zelgame/destinyGiftBox/view/RingCells.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/destinyGiftBox/model/RingBoard.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/view/PropItem.h"

using namespace engine::action;
using namespace DestinyGiftBoxDefine;

namespace {

constexpr engine::Color PRICE_SHORT = engine::Color::hex(0xff1e1e);
constexpr engine::Color PRICE_PAID = engine::Color::hex(0x00de2b);

}  // namespace

// The places are read once, so the cells must still stand where the layout put them when this
// runs.
RingCells::RingCells(std::array<Ptr<zel::Widget>, COUNT> cells, std::array<Ptr<zel::Widget>, COUNT> holders)
    : _cells(cells), _holders(holders) {
    for (std::size_t index = 0; index < COUNT; ++index) _places[index] = _cells[index]->getPosition();
}

void RingCells::showItems(const RingBoard& board, FirstSuperLook firstSuper) {
    if (!board.hasItems()) return;
    for (int cell = 1; cell <= RING_CELLS; ++cell) {
        if (const RewardRecord* item = board.itemAt(*getOrderIndex(cell)))
            PropItem::createRewardItem(nth(_holders, cell), *item);
    }
    // This cell shows the constant item, not the one the board holds; the board only decides
    // whether it is drawn, and not even that when needsPosition is false.
    if (!firstSuper.needsPosition || board.itemAt(SUPERAWARD_ORDER_INDEX_1))
        PropItem::createRewardItem(nth(_holders, FIRST_SUPER), {.tid = SUPERAWARD_CONST_ID, .num = 1},
                                   {.notTips = !firstSuper.showsTip});
    if (const RewardRecord* item = board.itemAt(SUPERAWARD_ORDER_INDEX_2))
        PropItem::createRewardItem(nth(_holders, SECOND_SUPER), *item);
}

void RingCells::gatherAtOnce() {
    // Cancels the onLast of a gather still under way. Actions are stopped before the position is
    // set, since a running move would carry the cell away again.
    _moves.dropCallbacks();
    for (const auto& cell : _cells) {
        cell->stopAllActions();
        cell->setPosition(CENTER_POS);
        cell->setVisible(false);
    }
}

void RingCells::sendOut(int number, double seconds) {
    const auto cell = nth(_cells, number);
    cell->stopAllActions();
    cell->setVisible(true);
    cell->runAction(moveTo(seconds, nth(_places, number)));
}

// Only the cell travels; _places is left alone, so sendOut() can still bring it home. Number 12
// with target 1 goes to where cell 1 rests.
void RingCells::moveRingCell(int number, int target, double seconds) {
    const auto cell = nth(_cells, number);
    cell->stopAllActions();
    cell->runAction(moveTo(seconds, nth(_places, target)));
}

// All cells fly equally long, so one callback on cell 14 is enough. It is bound to _moves, so
// stop() cancels it, and so does any new move of cell 14, which stops the whole sequence.
void RingCells::gather(double seconds, std::function<void()> onLast) {
    for (int number = 1; number <= COUNT; ++number) {
        const auto cell = nth(_cells, number);
        cell->stopAllActions();
        std::vector<engine::Action> steps{moveTo(seconds, CENTER_POS)};
        // A hidden cell runs no more actions, so the last one calls before it hides.
        if (number == COUNT) steps.push_back(call({_moves, onLast}));
        steps.push_back(hide());
        cell->runAction(sequence(std::move(steps)));
    }
}

// Ring cells halt wherever they are, between places if need be; the two super-award cells are not
// touched.
void RingCells::stopRing() {
    for (int number = 1; number <= RING_CELLS; ++number) nth(_cells, number)->stopAllActions();
}

void RingCells::showPrice(zel::Label& label, std::int64_t price) {
    label.setText(price == 0 ? lang(text::FreeThisTime) : std::to_string(price));
    // A price equal to the player's gold still counts as affordable: with 100 gold, 100 gets
    // PRICE_PAID and 101 PRICE_SHORT.
    label.setTextColor(MainPlayData::get().getGold() < price ? PRICE_SHORT : PRICE_PAID);
}

void RingCells::countDown(ServerCountdown& countdown, Ptr<zel::RichLabel> label, std::int64_t endTime,
                          std::function<void()> onEnd) {
    // The label is captured by value because the countdown keeps calling this after countDown()
    // has returned. At 0 seconds the last text stays and onEnd takes over.
    const auto show = [label](std::int64_t secondsLeft) {
        if (secondsLeft > 0)
            label->setText("<text align='center'>" + AwardClaim::remainingTimeText(secondsLeft) + "</text>");
    };
    countdown.start(endTime, show, std::move(onEnd));
}

void RingCells::fillPreview(Ptr<zel::Widget> cell, const std::vector<RewardRecord>& list, int index) {
    // With three items, indexes 0 to 2 are filled, while 3 or a negative index clears the cell.
    if (index >= 0 && index < countOf(list)) {
        PropItem::createRewardItem(cell, list.at(static_cast<std::size_t>(index)));
    } else {
        PropItem::clear(cell);
    }
}

bool RingCells::isTipShown() {
    return game().ui().isOpened("TipEffectView");
}
