/*
 * Lets the player type a pet's new name, keeps the text within its length as it changes, and sends
 * the last accepted text on confirm.
 */
#include "zelgame/pet/view/PetChangeNameView.h"

#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int NAME_EMPTY = 19001;
constexpr int NAME_TOO_SHORT = 19002;

}  // namespace

void PetChangeNameView::bindAllEvents() {
    bindEvent(_ui.wt1.edContent, zel::TextChanged, &PetChangeNameView::onTextChanged);
    bindEvent(_ui.wt1.btn_ok, &PetChangeNameView::onConfirm);
    bindEvent(_ui.wt1.btn_close, &PetChangeNameView::close);
}

void PetChangeNameView::initView(const std::string& petId, const std::string& defaultName) {
    _petId = petId;
    // Cleared with the box, or confirming at once could send the name typed for an earlier pet.
    _accepted.clear();
    _ui.wt1.edContent->setText("");
    _ui.wt1.Picturebox_78->setVisible(false);
    _ui.wt1.changeNameMoney->setVisible(false);
    _ui.wt1.labPetOriginalName->setText(defaultName);
}

void PetChangeNameView::onTextChanged() {
    const std::string text = _ui.wt1.edContent->getText();
    // A text that is too long is undone as a whole, not cut: pasting five characters after "ab"
    // leaves "ab". Length is counted in characters, not bytes.
    if (Utf8::length(text) > LONGEST) return _ui.wt1.edContent->setText(_accepted);
    _accepted = text;
}

void PetChangeNameView::onConfirm() {
    // Checks _accepted, not the box, so the upper limit already holds here.
    const auto length = Utf8::length(_accepted);
    if (length == 0) return TipController::get().showMsgOnNode(lang(NAME_EMPTY));
    if (length < SHORTEST) return TipController::get().showMsgOnNode(lang(NAME_TOO_SHORT));
    PetController::get().csPetChangeName(_petId, _accepted);
}
