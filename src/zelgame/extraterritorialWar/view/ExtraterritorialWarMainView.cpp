/*
 * Draws the entry window's four items, sends a press on one of them to its own window, and takes
 * the player into the field through the team's map-change question. onCreate() fills what stays
 * the same, while active() adds the effect, the awards and the two red dots, which global events
 * then keep current. The dots are read afresh from the controller's model at each refresh, so the
 * view holds no state of its own. Items count from 1 and the cells of `conItem` from 0, hence the
 * `- 1` at each lookup.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"

#include <array>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/award.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

// The values are positions in `conItem` counted from 1, and also the number in the icon's file
// name and the case in onItemClicked(). Reordering the cells means changing all of these together.
enum Item : int { Hunt = 1, Dungeons = 2, Tasks = 3, Bosses = 4 };

ExtraterritorialWarController& entryController() {
    return ExtraterritorialWarController::get();
}

}  // namespace

void ExtraterritorialWarMainView::onCreate() {
    _ui.imgBg->setPictureName("jpg/extrbg0.jpg");
    // Item 2, for example, fills cell 1 with description 1 and img_extrItem2.png. The descriptions
    // must number at least ITEMS, since at() throws past the end.
    for (int item = 1; item <= ITEMS; ++item) {
        const auto& cell = _ui.conItem.at(item - 1);
        cell.rlblDesc->setText(
            UIUtil::getCenterText(lang(ExtraterritorialWarDefine::EXTRATERRIORIAL_WAR_DESC.at(item - 1))));
        cell.imgIcon.pic->setPictureName(fmt::format("img_extrItem{}.png", item));
        cell.imgIcon->setIntParam("index", item);
    }
    NotchFit::narrowWidth(*_ui.conTop);
    NotchFit::narrowWidth(*_ui.conBottom);
}

void ExtraterritorialWarMainView::bindAllEvents() {
    for (int item = 1; item <= ITEMS; ++item)
        bindEvent(_ui.conItem.at(item - 1).imgIcon, [this, item] { onItemClicked(item); });
    bindEvent(_ui.conBottom.conEffect.btnGoto, &ExtraterritorialWarMainView::onGoto);
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::FieldMainRule), _ui.conTop.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conTop.btnClose, &ExtraterritorialWarMainView::close);
}

void ExtraterritorialWarMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ExtraterritorialWarMainView::onBagRefresh);
    // The event type is spelled out here because the refresh takes no argument to deduce it from,
    // unlike onBagRefresh() above.
    addGlobalEventHandler<Event::UpdateExtraterritorialTaskActiveVal>(&ExtraterritorialWarMainView::refreshTaskRedDot);
    addGlobalEventHandler<Event::UpdateExtraterritorialDupRedDot>(&ExtraterritorialWarMainView::refreshDupRedDot);
}

void ExtraterritorialWarMainView::active() {
    UIUtil::addEffectRo(_ui.conBottom.conEffect, GO_EFFECT, {.scale = GO_EFFECT_SCALE, .order = BEHIND_THE_BUTTON});
    // Drawn here as well as on events, so that the dots are right from the moment the window is
    // shown.
    refreshTaskRedDot();
    refreshDupRedDot();
    const auto award = ConfigManager::getAwardInfo(AWARDS);
    // An award id without a record gives an empty row instead of a null access.
    AwardCells::showNamedRow(_ui.conBottom.pgvAwardItemList, award ? award->index : std::vector<RewardRecord>{});
}

void ExtraterritorialWarMainView::deactive() {
    UIUtil::removeEffect(_ui.conBottom.conEffect, GO_EFFECT);
    View::deactive();
}

void ExtraterritorialWarMainView::refreshDupRedDot() {
    const bool waiting = ExtraterritorialWarController::getModel().getDupVo().getAllDupRedDotState();
    UIUtil::setRedDocVisible(_ui.conItem.at(Dungeons - 1).imgIcon, waiting);
}

void ExtraterritorialWarMainView::refreshTaskRedDot() {
    const bool claimable = ExtraterritorialWarController::getModel().getTaskVo().getActiveBoxWhetherCouldReceive();
    UIUtil::setRedDocVisible(_ui.conItem.at(Tasks - 1).imgIcon, claimable);
}

// Bag changes go through the controller's ticket check first, so that only those it accepts cost a
// redraw of the dungeon dot.
void ExtraterritorialWarMainView::onBagRefresh(const Event::BagRefresh& change) {
    if (entryController().checkTicketCountEnough(change)) refreshDupRedDot();
}

// Closes this window before opening the next. `item` is a copy and the switch reads nothing from
// the view, so it does not depend on the window still being open.
void ExtraterritorialWarMainView::onItemClicked(int item) {
    close();
    switch (item) {
        case Hunt: return entryController().openExtraterritorialMonsterMainView(true);
        case Dungeons: return entryController().openExtraterritorialDupMainView(true);
        case Tasks: return entryController().openExtraterritorialTaskMainView(true);
        case Bosses: return entryController().openExtraterritorialBossMainView(true);
        default: return;
    }
}

// Inside the field already, it only says so and closes. Otherwise the entry waits for the team
// controller's answer, and whileOpen() ties that answer to this window.
void ExtraterritorialWarMainView::onGoto() {
    if (MapTypeUtil::isInExtraterritorialWar()) {
        TipController::get().showMsgOnNode(lang(text::AlreadyInField));
        return close();
    }
    TeamController::get().checkChangeMapAsk(
        {whileOpen(), [this] {
             // Read when the answer comes, not when the button is pressed, so tasks finished in
             // between count.
             const bool allDone = TaskController::getModel().checkExtraterritoriaTaskProgress().isAllDone;
             // Set before the entry is requested, so the choice is in place by the time the field
             // is entered: dungeons when all field tasks are done, tasks otherwise.
             ExtraterritorialWarController::getModel().setEnterWarBehaviorType(
                 allDone ? ExtraterritorialWarDefine::showDup : ExtraterritorialWarDefine::showTask);
             entryController().requestEnterWar();
             close();
         }});
}
