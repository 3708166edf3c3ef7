/*
 * Runs the safety-lock page: its state, the list of guarded operations, and three panels that set,
 * change or delete the password. refresh() draws the state from SettingModel, on active() and on
 * UpdataLockInfo, while the buttons send requests through BagController. The panels share
 * openPanel() and closePanel(), which empty the secret boxes on the way in and out. Checks run
 * before a request is sent, and the first that fails shows its message and stops the rest.
 */
#include "zelgame/setting/view/SettingSafetyLockTabView.h"

#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "schema/safe_lock.h"
#include "texts/common.h"
#include "texts/setting.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SafetyLockState.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/view/SafetyPassword.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

// The pages of the button group, passed to setState() by refresh(); the numbers must match the
// layout's states.
enum PasswordPage { PAGE_HAS_PASSWORD = 0, PAGE_NO_PASSWORD = 1 };

/// Tells the player the text when the condition holds, and gives the condition back.
bool refuseIf(bool isRefused, int textId) {
    if (isRefused) TipController::get().showMsgOnNode(lang(textId));
    return isRefused;
}

// An empty password gets the caller's text, and a wrong length the common one. The length counts
// characters: 5 and 9 are refused, 6 to 8 pass. The || stops at the first refusal, so the player
// sees one message.
bool refusePassword(const std::string& password, int textWhenEmpty) {
    const auto length = Utf8::length(password);
    return refuseIf(password.empty(), textWhenEmpty) ||
           refuseIf(length < SafetyPassword::SHORTEST || length > SafetyPassword::LONGEST, text::LockPasswordLength);
}

// An id without a row gives an empty text.
std::string questionText(int questionId) {
    const auto row = conf(table::safe_lock_question_cfg).find(questionId);
    return row ? row->question : "";
}

}  // namespace

void SettingSafetyLockTabView::bindAllEvents() {
    const auto& state = _ui.wtState;
    bindEvent(state.scBtn.btnOpen, &SettingSafetyLockTabView::onLockClicked);
    bindEvent(state.scBtn.btnSetPW, &SettingSafetyLockTabView::openSetPanel);
    bindEvent(state.scBtn.btnChange, [this] { openPanel(_ui.wtChangePW); });
    bindEvent(state.scBtn.btnDelete, [this] { openPanel(_ui.wtDeletePW); });

    bindEvent(_ui.wtSetPW.ebNewPwd, [this] { SafetyPassword::openPad(_ui.wtSetPW.ebNewPwd); });
    bindEvent(_ui.wtSetPW.btnQuestion, [this] { showQuestionList(!_ui.wtSetPW.wtDropList->isVisible()); });
    bindEvent(_ui.wtSetPW.btnSure, &SettingSafetyLockTabView::confirmSet);
    bindEvent(_ui.wtSetPW.btn_close, [this] { closePanel(_ui.wtSetPW); });
    bindEvent(_ui.wtChangePW.ebLockPwd, [this] { SafetyPassword::openPad(_ui.wtChangePW.ebLockPwd); });
    bindEvent(_ui.wtChangePW.btnSure, &SettingSafetyLockTabView::confirmChange);
    bindEvent(_ui.wtChangePW.btn_close, [this] { closePanel(_ui.wtChangePW); });
    bindEvent(_ui.wtDeletePW.btnSure, &SettingSafetyLockTabView::confirmClear);
    bindEvent(_ui.wtDeletePW.btn_close, [this] { closePanel(_ui.wtDeletePW); });
}

void SettingSafetyLockTabView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdataLockInfo>(&SettingSafetyLockTabView::refresh);
    // The change and delete panels stay open after their request until these events come, so the
    // typed text is still there if none does.
    addGlobalEventHandler<Event::UpdateSafePwd>([this] { closePanel(_ui.wtChangePW); });
    addGlobalEventHandler<Event::ClearLockPwd>([this] { closePanel(_ui.wtDeletePW); });
}

// Leaves no typed password or answer behind when the page is left. closePanel() skips the panels
// that aren't visible.
void SettingSafetyLockTabView::deactive() {
    closePanel(_ui.wtSetPW);
    closePanel(_ui.wtChangePW);
    closePanel(_ui.wtDeletePW);
}

void SettingSafetyLockTabView::refresh() {
    const SettingModel& lock = SettingController::getModel();
    const auto& state = _ui.wtState;
    state.rlabLock->setText(lang(lock.getSafetyLockState() ? text::LockEngaged : text::LockOpen));
    state.scBtn.btnOpen->setText(lock.getSafetyLockState() ? lang(text::LockUnlockButton) : "安全上锁");
    state.rlabSet->setText(lang(lock.hasSafetyLockPwd() ? text::LockPasswordIsSet : text::LockPasswordNotSet));
    state.scBtn->setState(lock.hasSafetyLockPwd() ? PAGE_HAS_PASSWORD : PAGE_NO_PASSWORD);
    _ui.wtChangePW.lbQuestion->setText(questionText(lock.getLockQuesId()));
    _ui.wtDeletePW.lbQuestion->setText(questionText(lock.getLockQuesId()));
    buildFuncList();
}

void SettingSafetyLockTabView::buildFuncList() {
    const SettingModel& lock = SettingController::getModel();
    _ui.lvLockContent->clearItems();
    // The type is the row's position counted from 1, so the table must keep the order of
    // SafetyLockType: the third row is 3, ShopBuy.
    for (int lockType = 1; const SafeLockFuncRow& row : conf(table::safe_lock_func_cfg)) {
        const auto item = _ui.lvLockContent->addItem<layout::SettingSysLock::WtFuncItem>();
        item.description->setText(row.description);
        item.pbGou->setSelected(lock.isGuarded(lockType));
        // Gray shows that the lock is on, but the row keeps its handler, so a touch can still
        // explain why nothing changes.
        item->setGrayEnabled(lock.getSafetyLockState());
        bindEvent(item, [this, lockType, mark = item.pbGou] { onFuncTouched(lockType, mark); });
        ++lockType;
    }
}

void SettingSafetyLockTabView::onFuncTouched(int lockType, Ptr<zel::Checkbox> mark) {
    if (refuseIf(SettingController::getModel().getSafetyLockState(), text::LockMustBeOpened)) return;
    mark->setSelected(!mark->isSelected());
    // The status is read after the flip, so it carries the new choice: ON for a marked row, 0 for
    // a cleared one. The next refresh() sets the mark from the model again.
    BagController::get().csModifySafeFunc({.id = lockType, .status = mark->isSelected() ? SafetyLockState::ON : 0});
}

void SettingSafetyLockTabView::onLockClicked() {
    // An engaged lock needs the password, which the other window asks for; an open one needs just
    // a confirmation.
    if (SettingController::getModel().getSafetyLockState()) return SettingController::get().openSafetylockView();
    const auto forgetDialog = [this] { _lockDialog = nullptr; };
    const auto lock = [forgetDialog] {
        // Both ways out of the dialog, confirming and closing, drop the handle, so onReconnect()
        // has nothing old to close.
        forgetDialog();
        BagController::get().csLock();
    };
    _lockDialog =
        TipController::get().showConfirm("提示", lang(text::LockAsk), {whileOpen(), lock}, {this, forgetDialog});
}

void SettingSafetyLockTabView::onReconnect() {
    // The member is emptied before close() runs, so the dialog's own close handler finds it
    // already null. Without a dialog this does nothing.
    if (const auto dialog = std::exchange(_lockDialog, {})) dialog->close();
}

void SettingSafetyLockTabView::openPanel(Ptr<zel::Widget> panel) {
    forgetSecrets();
    // The close handler empties the boxes also when the panel closes by a way other than
    // closePanel().
    showPropPanel(panel,
                  {.color = UIDefine::UI_MASK_COLOR, .onClose = {this, &SettingSafetyLockTabView::forgetSecrets}});
}

void SettingSafetyLockTabView::closePanel(Ptr<zel::Widget> panel) {
    if (!panel->isVisible()) return;
    hidePropPanel(panel);
    forgetSecrets();
}

// Covers the secret boxes of all three panels, whichever is open. The chosen question isn't reset
// here; openSetPanel() does that.
void SettingSafetyLockTabView::forgetSecrets() {
    for (const auto& box : {_ui.wtSetPW.ebNewPwd, _ui.wtSetPW.ebQesSafetyAns, _ui.wtChangePW.ebQuesPwd,
                            _ui.wtChangePW.ebLockPwd, _ui.wtDeletePW.ebPwd}) {
        box->setText("");
    }
}

void SettingSafetyLockTabView::openSetPanel() {
    openPanel(_ui.wtSetPW);
    chooseQuestion(0);
}

void SettingSafetyLockTabView::showQuestionList(bool shown) {
    const auto& list = _ui.wtSetPW.wtDropList.lvDropList;
    _ui.wtSetPW.wtDropList->setVisible(shown);
    _ui.wtSetPW.btnQuestion.imgArrow->setRotation(shown ? 180 : 0);
    list->clearItems();
    // The rows are built anew on every call, also when the list is being hidden. The id is the
    // position counted from 1, and questionText() looks up the same number as a key, so the
    // table's keys must run 1, 2, 3 in order.
    for (int questionId = 1; const SafeLockQuestionRow& row : conf(table::safe_lock_question_cfg)) {
        const auto item = list->addItem<layout::SettingSysLock::WtSetPW::WtDropList::WtQuesItem>();
        item.labQues->setText(row.question);
        bindEvent(item, [this, questionId] { chooseQuestion(questionId); });
        ++questionId;
    }
}

// Takes 0 for "none chosen", which shows the prompt in place of a question and makes confirmSet()
// refuse.
void SettingSafetyLockTabView::chooseQuestion(int questionId) {
    _questionId = questionId;
    showQuestionList(false);
    _ui.wtSetPW.btnQuestion.lbQuestionShow->setText(questionId == 0 ? lang(text::LockChooseQuestion)
                                                                    : questionText(questionId));
}

/// The answer boxes take no more than the 12 characters that an answer may have.
void SettingSafetyLockTabView::confirmSet() {
    // Both texts are copied because closePanel() empties the boxes before the request is sent;
    // references would then send empty strings.
    const std::string password = _ui.wtSetPW.ebNewPwd->getText();
    const std::string answer = _ui.wtSetPW.ebQesSafetyAns->getText();
    if (refusePassword(password, text::LockNewPasswordMissing)) return;
    if (refuseIf(_questionId == 0, text::LockQuestionMissing) || refuseIf(answer.empty(), text::LockAnswerMissing))
        return;
    closePanel(_ui.wtSetPW);
    BagController::get().csSetSafePassword(password, _questionId, answer);
}

void SettingSafetyLockTabView::confirmChange() {
    // References are enough here, as the panel stays open and nothing empties the boxes before the
    // request.
    const std::string& answer = _ui.wtChangePW.ebQuesPwd->getText();
    const std::string& password = _ui.wtChangePW.ebLockPwd->getText();
    if (refuseIf(answer.empty(), text::LockAnswerMissing) || refusePassword(password, text::LockPasswordMissing))
        return;
    BagController::get().csModifySafePassword(answer, password);
}

// Deleting takes the answer to the question and not the password.
void SettingSafetyLockTabView::confirmClear() {
    const std::string& answer = _ui.wtDeletePW.ebPwd->getText();
    if (!refuseIf(answer.empty(), text::LockAnswerMissing)) BagController::get().csClearSafePassword(answer);
}
