/*
 * Shows the battlefield activities as cards and opens the one that is tapped. The model supplies
 * the sorted cards, refresh() stores them and resets the list, and onItemAdd() draws each cell
 * from the stored card at its index. A tap carries the card's id rather than its index, since an
 * event may reorder the cards between drawing and tapping. Opening a red card first marks it as
 * looked at in the model, the stored card and the cell, and only then runs its opener.
 */
#include "zelgame/playhall/view/BattleFieldTabView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

using CardCell = layout::Battlefield::WtItem;
namespace CardId = PlayHallDefine::ActivityIdList;

constexpr auto EMPTY_PLACE_PICTURE = "jpg/battle/img_battlepic01.jpg";
constexpr engine::Color EMPTY_PLACE_TINT = engine::Color::rgb(128, 128, 128);
/// The looked-at stages: the running one, and the pet war's sign-up.
constexpr int RUNNING_STAGE = 1;
constexpr int SIGN_UP_STAGE = 0;

// clang-format off
constexpr std::array<std::pair<int, void (*)()>, 5> ENTRIES{{
    {CardId::PetGuildWar, [] { PetGuildWarController::get().openEnter(); }},
    {CardId::TowerPVP, [] { TowerPVPController::get().openEnter(); }},
    {CardId::PeakCompetition, [] { PeakCompetitionController::get().openEnter(); }},
    {CardId::AreaWar, [] { AreaWarController::get().openEnter(); }},
    {CardId::PetDreamland, [] { PetDreamlandController::get().openEnter(); }},
}};
// clang-format on

}  // namespace

void BattleFieldTabView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &BattleFieldTabView::onItemAdd);
}

void BattleFieldTabView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DailyActivityUpdate, Event::UpdatePetGuildWarState,
                          Event::UpdatePeakCompetitionEnterView, Event::UpdateSignState,
                          Event::UpdateAreaWarWelfareRedDot>(&BattleFieldTabView::refresh);
}

void BattleFieldTabView::active(int /*tab*/, int /*sub*/) {
    refresh();
    // Only opening the page asks for the top; a refresh caused by an event does not.
    _ui.pgvList->jumpToTop();
}

void BattleFieldTabView::refresh() {
    // The cards must be replaced before the reset, because onItemAdd() reads them by the index the
    // list hands it.
    _cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    _ui.pgvList->reset(countOf(_cards));
}

void BattleFieldTabView::onItemAdd(const zel::ItemEvent& event) {
    const CardCell card{event.item};
    const BattleFieldCard& data = _cards.at(event.index);
    card->setVisible(true);
    // An id of 0 marks an empty place, which shows the tinted picture and gets no button bindings.
    card.wtBattle->setVisible(data.id != 0);
    card.wtNo->setVisible(data.id == 0);
    if (data.id == 0) {
        card.wtNo.imgScene->setPictureName(EMPTY_PLACE_PICTURE);
        card.wtNo.imgScene->setColor(EMPTY_PLACE_TINT);
        return;
    }
    const auto& battle = card.wtBattle;
    battle.labSignTime->setText(data.signTimeDesc);
    battle.labSignTime->setVisible(!data.signTimeDesc.empty());
    battle.rlOpenTime->setText(data.openTimeDesc);
    battle.btnGo->setVisible(data.isOngoing);
    // Exactly one of the two buttons shows, yet both get the same red dot and the same handlers,
    // so going and looking differ only in the stage recorded.
    battle.btnLook->setVisible(!data.isOngoing);
    UIUtil::setRedDocVisible(battle.btnGo, data.isRed);
    UIUtil::setRedDocVisible(battle.btnLook, data.isRed);
    battle.simgState->setState(data.activityState);
    battle.simgName->setState(data.nameImgState);
    battle.imgActBg->setPictureName(data.img);
    // The cards may be sorted anew while a finger is down: a tap opens the card that was under it when it began.
    const int id = data.id;
    // Say a finger goes down on card 3 and the cell is then redrawn for card 7: the release still
    // opens 3, as _pressedId was set at the touch. The exchange empties _pressedId, so a later
    // click cannot reuse it, and a click without a recorded touch falls back to the id the cell
    // was drawn for.
    for (const auto& button : {battle.btnGo, battle.btnLook}) {
        bindEvent(button, zel::TouchBegan, [this, id] { _pressedId = id; });
        bindEvent(button, [this, id] { onCardClicked(std::exchange(_pressedId, std::nullopt).value_or(id)); });
    }
}

void BattleFieldTabView::onCardClicked(int id) {
    const auto found = std::ranges::find(_cards, id, &BattleFieldCard::id);
    // The pressed card may have left the list since the touch began; then nothing opens.
    if (found == _cards.end()) return;
    BattleFieldCard& card = *found;
    const int index = static_cast<int>(found - _cards.begin());
    if (card.isRed) {
        PlayHallController::getModel().setBattleFieldEnteredFlag(card.id,
                                                                 card.isOngoing ? RUNNING_STAGE : SIGN_UP_STAGE);
        // The stored card is cleared as well as the cell, or the dot would come back when the list
        // draws this card again. The cell may be absent, hence the test below.
        card.isRed = false;
        if (const auto shown = _ui.pgvList->getVisitItem(index)) {
            const CardCell cell{shown};
            UIUtil::setRedDocVisible(cell.wtBattle.btnGo, false);
            UIUtil::setRedDocVisible(cell.wtBattle.btnLook, false);
        }
        fireGlobalEvent(Event::PlayHallEnterIconRed{});
    }
    // An id without an entry opens nothing, though its red dot has been cleared by then.
    for (const auto& [entry, open] : ENTRIES) {
        if (entry == card.id) return open();
    }
}
