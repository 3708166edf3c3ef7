/*
 * Lists the elite stages as cards built from the config rows and the model's passes. The list is
 * rebuilt when the view opens and on each general dungeon update, while a change to the red dot
 * only repaints the dots. Buttons and drags start the lantern swing, and the frame update carries
 * its angles to the cards. Card numbers count from 1 and list items from 0.
 */
#include "zelgame/petAwakenDup/view/PetAwakenDupEliteView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/tip/TipController.h"

namespace {

// The values are the state numbers handed to the card's state widget, so they must follow its
// order.
enum CardState { CardPassed = 0, CardOpen = 1, CardLocked = 2 };
constexpr double SCROLL_SECONDS = 0.3;
constexpr float LOCK_TURN_PER_FRAME = 0.1F;
constexpr float SWING_START = 20;
constexpr float CARD_SPACING = 10;  // the gap of the layout's card list
constexpr float FIGURE_DROP = 30;

PetAwakenDupModel& eliteModel() {
    return PetAwakenDupController::getModel();
}

}  // namespace

void PetAwakenDupEliteView::onCreate() {
    NotchFit::narrowWidth(*_ui.lvCards);
}

void PetAwakenDupEliteView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.btnPrev, [this] {
        // The lanterns swing the way the cards move: going back shifts them towards larger x,
        // going on towards smaller.
        _swing.start(_ui.lvCards->getItemCount(), true);
        scrollBy(-CardsPerScroll);
    });
    bindEvent(_ui.btnNext, [this] {
        _swing.start(_ui.lvCards->getItemCount(), false);
        scrollBy(CardsPerScroll);
    });
    bindEvent(_ui.lvCards, zel::TouchMoved, &PetAwakenDupEliteView::onTouchMoved);
    // Forgetting the position makes the next drag start from its own first point and not from
    // where the last one ended.
    bindEvent(_ui.lvCards, zel::TouchEnded, [this] { _touchX.reset(); });
}

void PetAwakenDupEliteView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetAwakenDupUpdate>(&PetAwakenDupEliteView::buildCards);
    addGlobalEventHandler<Event::PetAwakenDupForceHideEliteRedDot>(&PetAwakenDupEliteView::refreshRedDots);
}

void PetAwakenDupEliteView::active() {
    buildCards();
    // Frame updates run only between active and deactive; they drive both the lanterns and the
    // turning locks.
    enableUpdate(true);
}

void PetAwakenDupEliteView::deactive() {
    _swing.stop();
    _touchX.reset();
    enableUpdate(false);
}

void PetAwakenDupEliteView::buildCards() {
    // The old cards go first, since this also runs as an event handler on a list already filled.
    _ui.lvCards->clearItems();
    const auto& rows = eliteModel().getEliteConfigData();
    for (int number = 1; number <= countOf(rows); ++number)
        drawCard(_ui.lvCards->addItem<layout::PetAwakenDupElite::Card>(), number);
    // Opens at the first stage that can be fought, or at the first card when there is none. For
    // position 3 the list jumps by two pitches, a pitch being card width plus gap.
    const int first = eliteModel().getMinEliteLevel().value_or(1);
    const float pitch = _ui.lvCards->getItemTemplate()->getWidth() + CARD_SPACING;
    _ui.lvCards->jumpToOffset(static_cast<float>(first - 1) * pitch);
}

void PetAwakenDupEliteView::drawCard(const layout::PetAwakenDupElite::Card& card, int number) {
    const PetAwakeNormalRow& row = *nth(eliteModel().getEliteConfigData(), number);
    card.labNumber->setText(std::to_string(number));
    card.labCondition->setText(row.special_describe);
    card.labTips->setText(row.clearance_describe);
    // The config counts backgrounds from 1 and the widget from 0; a value of 0 also shows the
    // first.
    card.spBackground->setState(std::max(0, row.battle_ui - 1));
    const bool passed = eliteModel().getElitePassDup(row.id).has_value();
    const bool open = eliteModel().getTopState() >= row.open_stage;
    // Passed is tested before open, so a passed stage never shows as open or locked.
    card.scState->setState(passed ? CardPassed : open ? CardOpen : CardLocked);
    const auto awards = conf(table::award).find(row.show_award);
    // A passed stage's awards were received with its pass.
    for (const PropItem& cell : AwardCells::show(card.awardRow, awards ? awards->index : std::vector<RewardRecord>(),
                                                 {.size = 56, .item = {.isShowArrow = false}}))
        cell.setAwardGetState(passed);
    card.figure->removeAllChildren();
    // A locked stage shows no enemy. For the others the first monster of the formation stands for
    // the whole group, and an empty formation or unknown monster leaves the figure blank.
    if (passed || open) {
        const auto monster = row.formation.empty() ? nullptr : conf(table::monster).find(row.formation.front().id);
        if (monster)
            UIModels::addModelInWidget(card.figure, monster->res_id,
                                       {card.figure->getWidth() / 2 + static_cast<float>(row.offsetx),
                                        FIGURE_DROP + static_cast<float>(row.offsety)},
                                       static_cast<float>(row.scale));
    }
    // The id is copied, so the handler doesn't depend on the local row. Setting the flag fires the
    // event that brings refreshRedDots to every card, not just the tapped one.
    bindEvent(card.scState.btnChallenge, [id = row.id] {
        PetAwakenDupController::getModel().setForceHideEliteRedDot(true);
        PetDungeonController::get().openPrewarView(PetConst::FormationType::Awaken, id);
    });
    bindEvent(card.scState.wtLock, [text = row.special_describe] { TipController::get().showMsgOnNode(text); });
    UIUtil::setRedDocVisible(card.scState.btnChallenge, !eliteModel().getForceHideEliteRedDot());
}

void PetAwakenDupEliteView::refreshRedDots() {
    const bool red = PetAwakenDupController::get().isShowEliteRedDot();
    for (int index = 0; index < _ui.lvCards->getItemCount(); ++index) {
        const layout::PetAwakenDupElite::Card card{_ui.lvCards->getItem(index)};
        UIUtil::setRedDocVisible(card.scState.btnChallenge, red);
    }
}

void PetAwakenDupEliteView::scrollBy(int cards) {
    const float pitch = _ui.lvCards->getItemTemplate()->getWidth() + CARD_SPACING;
    // Only the left end is limited here: from the second card, three cards back would be minus two
    // pitches and becomes 0.
    const float offset = std::max(0.0F, _ui.lvCards->getScrollOffset() + static_cast<float>(cards) * pitch);
    _ui.lvCards->scrollToOffset(offset, SCROLL_SECONDS);
}

void PetAwakenDupEliteView::onTouchMoved(const zel::TouchEvent& touch) {
    // The first move of a drag has nothing to compare with, so it only records the position.
    if (!_touchX) {
        _touchX = touch.location.x;
        return;
    }
    const float moved = touch.location.x - *_touchX;
    _touchX = touch.location.x;
    // The distance is measured from one move event to the next, not over the whole drag, so a slow
    // drag starts no swing. A quick one restarts all lanterns from zero at each event that moves
    // 20 or more.
    if (std::abs(moved) >= SWING_START) _swing.start(_ui.lvCards->getItemCount(), moved > 0);
}

void PetAwakenDupEliteView::onUpdate(double) {
    // The swing advances by one step per frame whatever time has passed, so its speed follows the
    // frame rate.
    _swing.step();
    for (int index = 0; index < _ui.lvCards->getItemCount(); ++index) {
        const layout::PetAwakenDupElite::Card card{_ui.lvCards->getItem(index)};
        card.imgLantern->setRotation(_swing.angle(index));
        // The lock turns on from its present angle, a tenth of a degree per frame, and has no end
        // position.
        card.scState.wtLock.imgLock->setRotation(card.scState.wtLock.imgLock->getRotation() + LOCK_TURN_PER_FRAME);
    }
}
