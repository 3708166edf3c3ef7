/*
 * Lets the player type feedback of up to 200 characters and send it, with a wait between two
 * sendings. Each text change goes through onTextChanged(), which keeps the last text within the
 * limit in _acceptedText; onSubmit() sends that copy and not the box's content. The box is emptied
 * when the page is shown and when an answer reports success.
 */
#include "zelgame/setting/view/SettingAdviseTabView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "texts/setting.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/TipController.h"

void SettingAdviseTabView::bindAllEvents() {
    bindEvent(_ui.ebInput, zel::TextChanged, &SettingAdviseTabView::onTextChanged);
    bindEvent(_ui.btnSubmit, &SettingAdviseTabView::onSubmit);
}

void SettingAdviseTabView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&SettingAdviseTabView::onSubmitReturn);
}

void SettingAdviseTabView::onShow() {
    View::onShow();
    clearInput();
}

void SettingAdviseTabView::clearInput() {
    _ui.ebInput->setText("");
    // Called directly so that _acceptedText and the counter are reset together with the box.
    onTextChanged();
}

void SettingAdviseTabView::onTextChanged() {
    const int left = SettingDefine::AdviseWordNum - static_cast<int>(Utf8::length(_ui.ebInput->getText()));
    // With 203 characters typed, left is -3: the box goes back to the last accepted text and the
    // label shows 0. Exactly 200 gives 0 and is accepted.
    if (left < 0) {
        _ui.ebInput->setText(_acceptedText);
    } else {
        _acceptedText = _ui.ebInput->getText();
    }
    _ui.labLeftStr->setText(lang(text::FeedbackCharactersLeft, std::max(left, 0)));
}

void SettingAdviseTabView::onSubmit() {
    if (_acceptedText.empty()) return TipController::get().showMsgOnNode(lang(text::FeedbackEmpty));
    if (_cooldown.isRunning()) {
        return TipController::get().showMsgOnNode(lang(text::FeedbackCoolingDown, _cooldown.getSecondsLeft()));
    }
    // The wait starts with the sending, whatever the answer will be. An empty text returned
    // earlier, so it costs no wait.
    _cooldown.start(SettingDefine::AdviseSubmitInterval, {}, {}, {.stepAtOnce = false});
    using enum SettingController::AdviseKind;
    SettingController::get().csSubmitAdvise(_ui.rbAdvise->isSelected() ? Suggestion : Problem, "", _acceptedText);
}

void SettingAdviseTabView::onSubmitReturn(const Event::SettingAdviseSubmitReturn& answer) {
    // Any result but 0 leaves the text in the box, so the player can send it again.
    if (answer.result != 0) return;
    TipController::get().showMsgOnNode(lang(text::FeedbackAccepted));
    clearInput();
}
