/*
 * Shows a question in a window and runs a callback according to how the player, or the clock,
 * answers it. An opener finds or opens the window, then show() puts the answers, text and seconds
 * into a fresh Showing record and fills the widgets from it. startTimer() ties a count-down to the
 * record current at that moment, so it has to come after show(). The handlers of the answer
 * buttons stop that count-down before they run a callback and close. Tips2Window adds a set of
 * ticked keys, which open() consults before it shows anything.
 */
#include "zelgame/global/view/TipsWindows.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/base/Stage.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Events.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "texts/olderUI.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/task/topics/TaskAutoDo.h"
#include "zelgame/tip/TipController.h"

namespace older {
namespace {

constexpr std::string_view CENTER_MSG_RED = "#ff4b3e";
constexpr double COUNTDOWN_STEP = 1;
/// The backdrop reaches this far past the window on every side, in screens.
constexpr float BACKDROP_SCREENS = 2;

/// What a link of the text does, by its kind. Only the walk to the hunting grounds has a counterpart in the game.
void actOnLink(CommonUIDefine::TIPS_LINK_CLICKTYPE kind) {
    using enum CommonUIDefine::TIPS_LINK_CLICKTYPE;
    // Other kinds end here without effect; onLink() has by then fired its event for them too.
    if (kind != TYPE_HOOK_MONSTER) return;
    if (!ConvoyController::getModel().getIsNormalState())
        return showCenterMsg(lang(text::OlderEscortingRefusesHunt), true);
    if (!TaskAutoDo::gotoHook()) showCenterMsg(lang(text::OlderNoHuntingGround));
}

}  // namespace

void showCenterMsg(const std::string& text, bool isRed) {
    TipController::get().showMsgOnNode(isRed ? fmt::format("<font color='{}'>{}</font>", CENTER_MSG_RED, text) : text);
}

void showMsg(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

Shared<WindowPanel> TipsWindow::make() {
    const auto made = makeShared<TipsWindow>(readSkin(NAME), std::vector<std::string>{"ui/plist/olderUI.plist"});
    made->build();
    return made;
}

// Gives null when there is no such control. The callers test for that, so a skin lacking a button
// or label still shows the rest.
Ptr<zel::Widget> TipsWindow::widget(std::string_view name) const {
    const auto control = getChildAs<Control>(name);
    return control ? control->getWidget() : nullptr;
}

void TipsWindow::bindClick(std::string_view name, void (TipsWindow::*handler)()) {
    if (const auto button = widget(name)) button->subscribeEvent(zel::Clicked, {this, handler});
}

Ptr<TipsWindow> TipsWindow::showTips(const std::string& content, const std::string& title, TipsAnswers answers,
                                     bool backdropCloses) {
    UIManager& manager = UIManager::get();
    // A confirmation already on top is refilled in place. The cast gives null if the front window
    // is of another type, and then nothing is shown.
    Ptr<TipsWindow> window = manager.isUIOnTopByName(NAME) ? dynamic_cast<TipsWindow*>(manager.getFrontUI().get())
                                                           : manager.openAs<TipsWindow>(NAME);
    if (!window) return nullptr;
    // Set anew for each showing, because the backdrop's handler is subscribed once and reads this
    // field at the click.
    window->_backdropCloses = backdropCloses;
    window->show(NORMAL, content, title, 0, std::move(answers));
    return window;
}

Ptr<TipsWindow> TipsWindow::showTipsOnlyConfirm(const std::string& content, const std::string& title,
                                                Callback<bool()> onConfirm, bool backdropCloses) {
    const auto window = showTips(content, title, {}, backdropCloses);
    // The call above only gets hold of the window, with empty answers. This second show() replaces
    // that record and swaps Yes and No for the single button.
    if (window) window->show(ONLY_CONFIRM, content, title, 0, {.onConfirm = std::move(onConfirm)});
    return window;
}

Ptr<TipsWindow> TipsWindow::showTipsCooldown(const std::string& content, const std::string& title, int seconds,
                                             TipsAnswers answers, bool backdropCloses) {
    const auto window = showTips(content, title, {}, backdropCloses);
    if (!window) return nullptr;
    // The answers can be moved only once, so they go to this show() and not to showTips(). The
    // seconds must be in the record before startTimer() reads them.
    window->show(NORMAL, content, title, seconds, std::move(answers));
    window->startTimer();
    return window;
}

void TipsWindow::show(TIPS_TYPE type, const std::string& content, const std::string& title, int seconds,
                      TipsAnswers answers) {
    // The same window serves many showings, so the handlers are subscribed only in the first;
    // otherwise each reuse would subscribe them again.
    if (!_isBuilt) {
        _isBuilt = true;
        setConfirmBtnName(lang(text::OlderConfirm));
        for (const auto& [name, handler] : {std::pair{"confirm", &TipsWindow::onConfirm},
                                            {"yes", &TipsWindow::onYes},
                                            {"no", &TipsWindow::onNo},
                                            {"close", &TipsWindow::onClose}}) {
            bindClick(name, handler);
        }
        if (const auto backdrop = widget("baffleBg")) {
            backdrop->setSize({Stage::get().width * BACKDROP_SCREENS, Stage::get().height * BACKDROP_SCREENS});
            // Calls close() and not onClose(), so a touch on the backdrop does not run onCancel.
            backdrop->subscribeEvent(zel::Clicked, {this, [this] {
                                                        if (_backdropCloses) close();
                                                    }});
        }
        if (const auto text = widget("rttipcontent")) {
            text->subscribeEvent(zel::ElementClicked,
                                 {this, [this](const zel::ElementEvent& link) {
                                      // A link whose value is not a number is passed on as kind 0.
                                      onLink(static_cast<int>(parseInteger(link.value).value_or(0)));
                                  }});
        }
    }
    // A count-down of an earlier showing goes on with its own seconds and its own time-out.
    _showing = std::make_shared<Showing>(Showing{.answers = std::move(answers),
                                                 .content = content.empty() ? std::string(DEFAULT_CONTENT) : content,
                                                 .cd = seconds});
    // Virtual, and run in every showing: labels of a caller's own for Yes and No have to be set
    // after show(). The confirm button's label is set only in the first showing and then stays as
    // last set.
    labelButtons();
    if (const auto label = widget("title"))
        label.as<zel::TextWidget>()->setText(title.empty() ? lang(text::PromptTitle) : title);
    drawContent(*_showing);
    placeContent();
    const bool isNormal = type == NORMAL;
    // All three are set each time, since the previous showing may have been of the other type.
    if (const auto button = widget("confirm")) button->setVisible(!isNormal);
    if (const auto button = widget("yes")) button->setVisible(isNormal);
    if (const auto button = widget("no")) button->setVisible(isNormal);
}

void TipsWindow::labelButtons() {
    setBtnName("确定", lang(text::OlderCancel));
}

void TipsWindow::placeContent() {
    const auto text = widget("rttipcontent");
    const auto confirm = getChildAs<Control>("confirm");
    const auto background = getChildAs<Control>("bg");
    if (!text || !confirm || !background) return;
    const SkinRecord& skin = confirm->getSkin();
    const auto holder = getChildAs<Control>("rttipcontent");
    const float height = holder->getSkin().height;
    // Uses the height from the skin and not that of the drawn text, so long content does not move
    // it. With skin.y 20, skin.height 40 and a holder height of 100, y is 20 + 25 + 50 + 40 = 135.
    text->setPosition(background->getContentSize().width / 2, skin.y + 25 + height / 2 + skin.height);
}

void TipsWindow::drawContent(const Showing& showing) {
    const auto text = widget("rttipcontent");
    if (!text) return;
    // Starts from the stored content each time, so the count-down line is replaced at every tick
    // and does not pile up.
    std::string shown = showing.content;
    if (showing.cd > 0) shown += "<br/>" + lang(text::OlderCountdown) + std::to_string(showing.cd);
    text.as<zel::TextWidget>()->setText(shown);
}

void TipsWindow::setBtnName(const std::string& yes, const std::string& no) {
    if (const auto button = widget("yes")) button.as<zel::TextWidget>()->setText(yes);
    if (const auto button = widget("no")) button.as<zel::TextWidget>()->setText(no);
}

void TipsWindow::setConfirmBtnName(const std::string& text) {
    if (const auto button = widget("confirm")) button.as<zel::TextWidget>()->setText(text);
}

void TipsWindow::startTimer() {
    // The timer's callback shares ownership of this record, which therefore outlives its
    // replacement by a later show().
    const auto showing = _showing;
    if (showing->coolDown != TimerId{}) delTimer(showing->coolDown);
    // For 3 seconds the last argument is 4, while tick() deletes the timer itself at its third
    // call. For 0 seconds it is 1, and that first tick already runs the time-out.
    showing->coolDown =
        addTimer({this, [this, showing] { tick(showing); }}, COUNTDOWN_STEP, std::max(showing->cd, 0) + 1);
}

int TipsWindow::getSecondsLeft() const {
    return _showing->cd;
}

// Works on the record it was started for, which need not be the current one. A replaced record
// still counts down and runs its own onTimeout, but neither redraws nor closes the window that now
// shows something else.
void TipsWindow::tick(const std::shared_ptr<Showing>& showing) {
    --showing->cd;
    const bool isCurrent = showing == _showing;
    if (isCurrent) drawContent(*showing);
    if (showing->cd > 0) return;
    // The id is cleared as the timer goes, so that a later stopCountdown() finds nothing left to
    // delete.
    delTimer(std::exchange(showing->coolDown, TimerId{}));
    showing->answers.onTimeout.take()();
    if (isCurrent && UIManager::get().getOpenedUI(windowName).get() == this) close();
}

// Reaches only the current showing's timer; one started for an earlier showing runs on.
void TipsWindow::stopCountdown() {
    if (_showing->coolDown != TimerId{}) delTimer(std::exchange(_showing->coolDown, TimerId{}));
}

void TipsWindow::onConfirm() {
    stopCountdown();
    _showing->answers.onTimeout = {};
    // If the callback answers true the window stays, but without its count-down: the timer and
    // onTimeout are gone by now.
    const bool keepsOpen = _showing->answers.onConfirm();
    if (!keepsOpen) close();
}

void TipsWindow::onYes() {
    stopCountdown();
    _showing->answers.onTimeout = {};
    // The result is ignored here: Yes closes the window even when the callback answers true,
    // unlike the confirm button.
    _showing->answers.onConfirm();
    close();
}

void TipsWindow::onNo() {
    stopCountdown();
    _showing->answers.onCancel();
    _showing->answers.onTimeout = {};
    close();
}

void TipsWindow::onClose() {
    _showing->answers.onCancel();
    close();
}

void TipsWindow::onLink(int kind) {
    // The event goes out for every kind, before the link is acted on. Following a link then ends
    // the question through onClose(), so onCancel runs as well.
    fireGlobalEvent(Event::TipsLinkClick{kind});
    actOnLink(static_cast<CommonUIDefine::TIPS_LINK_CLICKTYPE>(kind));
    onClose();
}

Shared<WindowPanel> Tips2Window::make() {
    const auto made = makeShared<Tips2Window>(readSkin(NAME), std::vector<std::string>{});
    made->build();
    return made;
}

Ptr<TipsWindow> Tips2Window::open(const std::string& key, TIPS_TYPE type, const std::string& content,
                                  const std::string& title, int seconds, TipsAnswers answers) {
    UIManager& manager = UIManager::get();
    // The ticked keys live in the window object, so the cached one is asked. Without a cached
    // window nothing counts as ticked and the question is shown.
    if (const auto cached = dynamic_cast<Tips2Window*>(manager.getCachedUI(NAME).get());
        cached && cached->checkNoMoreAlert(key)) {
        // Only onConfirm runs, and its result is ignored. The caller gets the cached window back
        // although this call did not open it.
        answers.onConfirm();
        return cached;
    }
    const auto window = manager.openAs<Tips2Window>(NAME);
    if (!window) return nullptr;
    // answer() stores this key if the box is ticked, so it has to match the question now shown.
    window->curIdentify = key;
    window->show(type, content, title, seconds, std::move(answers));
    // With 0 seconds no timer starts and the question waits for an answer, whereas
    // TipsWindow::showTipsCooldown() starts one for any number.
    if (seconds > 0) window->startTimer();
    return window;
}

Ptr<TipsWindow> Tips2Window::showTips(const std::string& key, const std::string& content, const std::string& title,
                                      TipsAnswers answers) {
    return open(key, NORMAL, content, title, 0, std::move(answers));
}

Ptr<TipsWindow> Tips2Window::showTipsOnlyConfirm(const std::string& key, const std::string& content,
                                                 const std::string& title, Callback<bool()> onConfirm) {
    return open(key, ONLY_CONFIRM, content, title, 0, {.onConfirm = std::move(onConfirm)});
}

Ptr<TipsWindow> Tips2Window::showTipsCooldown(const std::string& key, const std::string& content,
                                              const std::string& title, int seconds, TipsAnswers answers) {
    return open(key, NORMAL, content, title, seconds, std::move(answers));
}

void Tips2Window::show(TIPS_TYPE type, const std::string& content, const std::string& title, int seconds,
                       TipsAnswers answers) {
    if (!_isBuilt) {
        // Setting the flag before the base show() runs makes that skip its own subscriptions, so a
        // click on these buttons reaches answer() alone.
        _isBuilt = true;
        setConfirmBtnName(lang(text::OlderConfirm));
        if (const auto button = widget("confirm"))
            button->subscribeEvent(zel::Clicked, {this, [this] { answer(true); }});
        if (const auto button = widget("yes")) button->subscribeEvent(zel::Clicked, {this, [this] { answer(true); }});
        if (const auto button = widget("no")) button->subscribeEvent(zel::Clicked, {this, [this] { answer(false); }});
    }
    TipsWindow::show(type, content, title, seconds, std::move(answers));
    // Cleared for every showing, so that a tick made for one key is not taken over by the next.
    if (const auto box = widget("nomoretip")) box.as<zel::Checkbox>()->setSelected(false);
}

void Tips2Window::labelButtons() {
    setBtnName("是", "否");
}

// Stands in for onYes(), onNo() and onConfirm() of the base; the confirm callback's result does
// not keep this window open.
void Tips2Window::answer(bool confirms) {
    stopCountdown();
    if (confirms) {
        _showing->answers.onTimeout = {};
        _showing->answers.onConfirm();
    } else {
        _showing->answers.onCancel();
        _showing->answers.onTimeout = {};
    }
    const auto box = widget("nomoretip");
    // Read for either answer: a key ticked along with No is also confirmed at once by the next
    // open().
    if (box && box.as<zel::Checkbox>()->isSelected()) _noAlertList.insert(curIdentify);
    close();
}

}  // namespace older
