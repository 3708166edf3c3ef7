/*
 * Shows the rename card with the number held against the number needed, and sends the typed name
 * once a card is there and the name is not blank.
 */
#include "zelgame/character/view/PlayerRenameView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

void PlayerRenameView::bindAllEvents() {
    bindEvent(_ui.btn_ok, &PlayerRenameView::onOkBtn);
}

void PlayerRenameView::active() {
    _ui.edContent->setText("");
    PropItem::createItem(_ui.wtIcon, PropsVo::createByData({.itemTid = ChangeNameTid}));
    UIUtil::setPropNumberColor(_ui.labNeed, BagModel::get().getCntByItemTId(ChangeNameTid), NeedTidNum);
}

// The card is checked before the name, so a player without one hears only about the card, whatever
// was typed. The name is passed on exactly as typed, including blanks around it.
void PlayerRenameView::onOkBtn() {
    const std::string name = _ui.edContent->getText();
    if (BagModel::get().getCntByItemTId(ChangeNameTid) < NeedTidNum)
        return TipController::get().showMsgOnNode(lang(text::RenameCardLacking));
    // Blanks alone show as no name at all.
    if (Utf8::isBlankText(name)) return TipController::get().showMsgOnNode(lang(text::NameIsEmpty));
    CharacterController::get().requestRename(name);
}
