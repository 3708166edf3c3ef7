/*
 * Fills the page about the field's monsters from the shared monster data and leads the player on
 * to the field. Opening it stores how the page is to close, then draws the status text, the
 * figures and the two drop lists. While it stays open, a monster data update redraws the status
 * text alone, which switches between a count and a running countdown. Closing takes down the
 * figures and the countdown, so the next opening starts from nothing.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialMonsterMainView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

using ExtraterritorialWarDefine::MONSTER_MODEL_ID;

/// The special monster is the last figure.
constexpr std::size_t SPECIAL_MODEL = MONSTER_MODEL_ID.size() - 1;

const ExtraterritorialMonsterVo& monsters() {
    return ExtraterritorialWarController::getModel().getMonsterVo();
}

/// A figure standing on the holder's bottom middle.
engine::Vec2 feetOf(zel::Widget& holder) {
    return {holder.getWidth() / 2, 0};
}

}  // namespace

void ExtraterritorialMonsterMainView::onCreate() {
    _ui.imgBg->setPictureName("jpg/extrbg2.jpg");
    _ui.imgSpecialMonsterTitle->setPictureName("icons/title/6006.png");
    _ui.lblNormalMonsterDesc->setText(lang(text::NormalMonsterDesc));
    NotchFit::narrowWidth(*_ui.conTop);
}

void ExtraterritorialMonsterMainView::bindAllEvents() {
    bindEvent(_ui.btnGo, &ExtraterritorialMonsterMainView::onGo);
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::RegionHuntRule), _ui.conTop.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conTop.btnClose, [this] { _return.closeFrom(*this); });
}

// Figures and drop lists are filled by active() and stay as they are on this event.
void ExtraterritorialMonsterMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateExtraterritorialMonsterData>(
        &ExtraterritorialMonsterMainView::showSpecialMonsterState);
}

void ExtraterritorialMonsterMainView::active(bool returnsToMain) {
    // Comes from the opener at each opening; the close button and onGo() both end in
    // FieldReturnFlag.
    _return.set(returnsToMain);
    showSpecialMonsterState();
    showModels();
    AwardCells::show(_ui.pgvSpecialAwardItemList, monsters().getSpecialMonsterDropAwardDataList());
    AwardCells::show(_ui.pgvNormalAwardItemList, monsters().getNormalMonsterDropAwardDataList());
}

// Own figures and countdown go first, the base class's closing comes last.
void ExtraterritorialMonsterMainView::deactive() {
    removeModels();
    _countdown.stop();
    View::deactive();
}

void ExtraterritorialMonsterMainView::showSpecialMonsterState() {
    const ExtraterritorialMonsterVo& vo = monsters();
    if (vo.getCurrentMonstersCount() > 0) {
        // A countdown still running would write its text over the count at its next step.
        _countdown.stop();
        _ui.rlblSpecialMonsterDesc->setText(
            lang(text::SpecialMonstersAlive, vo.getCurrentMonstersCount(), vo.getTotalMonstersCount()));
        return;
    }
    // With nobody alive the label belongs to the countdown until new data reports monsters and
    // this method runs again.
    _countdown.startUntil(vo.getNextMonsterRefreshedTime(),
                          [this](std::int64_t left) {
                              _ui.rlblSpecialMonsterDesc->setText(
                                  lang(text::SpecialMonsterRefreshIn, Time::getRemainTime4(static_cast<double>(left))));
                          },
                          {}, {.lowersFirst = true});
}

void ExtraterritorialMonsterMainView::showModels() {
    // A second opening would otherwise put new figures on top of the old ones.
    removeModels();
    _specialModel = UIModels::addModelInWidget(_ui.conSpecialMonsterModel, MONSTER_MODEL_ID.at(SPECIAL_MODEL),
                                               feetOf(*_ui.conSpecialMonsterModel));
    // Kinds 0 to 2 take the first three ids, and the special monster takes the last one, so the id
    // list needs at least four entries to keep them apart.
    for (int kind = 0; kind < NORMAL_KINDS; ++kind) {
        const auto holder = _ui.conNoramlMonsterModel.at(kind);
        _normalModels.at(kind) = UIModels::addModelInWidget(holder, MONSTER_MODEL_ID.at(kind), feetOf(*holder));
    }
}

// Each handle is emptied as it is passed on, so calling this twice in a row hands over a figure
// once and empty handles after that. The first opening already calls it with nothing to remove.
void ExtraterritorialMonsterMainView::removeModels() {
    UIModels::removeModelInUI(std::exchange(_specialModel, {}));
    for (auto& model : _normalModels) UIModels::removeModelInUI(std::exchange(model, {}));
}

void ExtraterritorialMonsterMainView::onGo() {
    TeamController::get().checkChangeMapAsk({whileOpen(), [this] {
                                                 // The empty first argument means that no follow-up
                                                 // is given, unlike the task page, which passes a
                                                 // walk to its task.
                                                 ExtraterritorialWarController::get().enterWarAndChallenge(
                                                     {}, ExtraterritorialWarDefine::showTask);
                                                 // A player who is already on the field gets a
                                                 // message, and the views close in either case.
                                                 if (MapTypeUtil::isInExtraterritorialWar())
                                                     TipController::get().showMsgOnNode(lang(text::AlreadyInField));
                                                 FieldReturnFlag::closeBoth(*this);
                                             }});
}
