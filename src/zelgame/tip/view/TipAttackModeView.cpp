/*
 * Lists the attack modes with name and description, and asks for the one the player clicks. A mode
 * is its position in the list, and that same number indexes the text arrays and is compared with
 * the player's pkMode. A click does not move the mark itself: markCurrentMode does so when the
 * window is activated and on PK_MODEL_CHANGE.
 */
#include "zelgame/tip/view/TipAttackModeView.h"

#include <array>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/tip.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/AttackModeRules.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

// By mode.
constexpr std::array MODE_DESCRIPTIONS{text::PeaceModeDesc, text::ForceModeDesc, text::AllModeDesc,
                                       text::CustomModeBrief};
// Needs an entry for each mode in the layout, in the same order; at() throws for a number past the
// end.
constexpr std::array MODE_MESSAGES{text::SwitchedToPeaceMode, text::SwitchedToForceMode, text::SwitchedToAllMode,
                                   text::SwitchedToCustomMode};

}  // namespace

void TipAttackModeView::bindAllEvents() {
    for (int mode = 0; const auto& item : _ui.mode) {
        item.labName->setText(AttackModeRules::getModeName(mode));
        item.labDes->setText(lang(MODE_DESCRIPTIONS.at(mode)));
        bindEvent(item, [this, mode] { onModeClicked(mode); });
        ++mode;
    }
    bindEvent(_ui.btn_close, zel::TouchBegan, &TipAttackModeView::close);
    bindEvent(_ui.btnSetting, zel::TouchBegan, &TipAttackModeView::onSettingTouched);
}

void TipAttackModeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PK_MODEL_CHANGE>(&TipAttackModeView::markCurrentMode);
}

void TipAttackModeView::markCurrentMode() {
    // Sets every mark, shown or hidden, so the previous one goes out in the same pass.
    for (int mode = 0; const auto& item : _ui.mode) item.selected->setVisible(mode++ == MainPlayData::get().pkMode);
}

void TipAttackModeView::onModeClicked(int mode) {
    // When the change is refused, the window stays open and no request is sent.
    if (!AttackModeRules::checkCanChangeMode()) return;
    TipController::get().showMsgOnNode(lang(MODE_MESSAGES.at(mode)));
    PlayerPVPController::get().reqPlayerChangePkmode(mode);
    close();
}

void TipAttackModeView::onSettingTouched() {
    SettingController::get().openEnter(SettingDefine::Attack);
    close();
}
