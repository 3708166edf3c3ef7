#include "zelgame/gm/view/GmView.h"

#include <utility>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/gm.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/main/MainController.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/tip/TipController.h"

void GmView::bindAllEvents() {
    bindEvent(_ui.gvCommands, zel::ItemAdd, &GmView::onItemAdd);
    bindEvent(_ui.btnSubmit, &GmView::onSubmitClicked);
    bindEvent(_ui.tbText, zel::Submitted, &GmView::onSubmitted);
    bindEvent(_ui.btn_close, &GmView::onClose);
}

namespace {

/// As the HUD fades.
constexpr double STEP_ASIDE_SECONDS = 0.5;

}  // namespace

void GmView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GmCommandAnswered>(&GmView::showAnswer);
    addGlobalEventHandler(&GmView::onUIShow);
    addGlobalEventHandler(&GmView::onUIHide);
}

void GmView::active() {
    _screenTakers.clear();
    showAnswer();
    const std::vector<std::string>& modules = GmController::getModel().commandIndex2Key;
    _ui.lvTab->clearItems();
    for (int position = 1; const std::string& module : modules) {
        const auto tab = _ui.lvTab->addItem(_ui.lvTab->cloneTemplate()).as<zel::RadioButton>();
        tab->setName("Item" + std::to_string(position));
        tab->setText(module);
        tab->setSelected(position++ == 1);
        tab->subscribeEvent(zel::Clicked, {this, [this, module] { onTabClicked(module); }});
    }
    loadGmCommands(modules.empty() ? "" : modules.front());
}

void GmView::deactive() {
    lowerCard();
}

void GmView::loadGmCommands(const std::string& module) {
    const auto commands = findIn(GmController::getModel().commands, module);
    _cmdList = commands ? *commands : std::vector<GmCommandEntry>();
    _ui.gvCommands->reset(countOf(_cmdList));
    _ui.gvCommands->jumpToTop();
}

void GmView::onItemAdd(const zel::ItemEvent& event) {
    const GmCommandEntry& command = _cmdList.at(event.index);
    event.item.as<zel::Button>()->setText(command.desc);
    bindEvent(event.item, [this, example = command.eg] { onItemClicked(example); });
}

// The example stands in the box ready to be changed, so that the return key sends it as the button does.
void GmView::onItemClicked(const std::string& example) {
    _ui.tbText->setText(example);
    _ui.tbText->focus();
}

// A command sent with the return key leaves the box taking keys, so that the next one is typed at once.
void GmView::onSubmitted(const zel::TextEvent&) {
    _ui.tbText->focus();
}

void GmView::onSubmitClicked() {
    // No answer of an earlier command stands for this one's.
    _ui.wtAnswer->setVisible(false);
    MainController::get().requestGM(_ui.tbText->getText());
    TipController::get().showMsgOnNode(lang(text::GmCommandSent));
}

void GmView::showAnswer() {
    const std::string& answer = GmController::getModel().lastAnswer;
    _ui.wtAnswer->setVisible(!answer.empty());
    _ui.wtAnswer.labAnswer->setText(answer);
}

// The console stands over the play as the HUD does: a window that takes the screen from the HUD (a companion's card
// that a command has given, the bag) takes it from the console too, and the console comes back with the HUD, its
// command kept.
void GmView::onUIShow(const Event::UIShow& event) {
    if (event.view.get() == this || event.view->getName() == viewName<PropUse>()) return raiseCard();
    if (!event.view->getUIDefine().hideHud) return;
    if (!_screenTakers.insert(event.view->getName()).second || _screenTakers.size() > 1) return;
    _hadFocus = _ui.tbText->hasFocus();
    lowerCard();
    fadeOut(STEP_ASIDE_SECONDS);
}

void GmView::onUIHide(const Event::UIHide& event) {
    if (event.view->getName() == viewName<PropUse>()) lowerCard();
    if (_screenTakers.erase(event.view->getName()) == 0 || !_screenTakers.empty()) return;
    fadeIn(STEP_ASIDE_SECONDS);
    raiseCard();
    if (std::exchange(_hadFocus, false)) _ui.tbText->focus();
}

// The quick-use card that an item given here brings stands above the console at the foot of its tabs, so that its
// offer (穿戴) stays in reach and the line whole while the console is open; it goes back to its own place under the
// windows when the console steps aside or closes.
void GmView::raiseCard() {
    const auto card = game().ui().findView<PropUse>();
    if (!card || !isShow() || !_screenTakers.empty() || _cardOrder) return;
    _cardOrder = card->getOrder();
    card->layJustAbove(*this);
    card->standIn(_ui.wtCardPlace->getDerivedRect());
}

void GmView::lowerCard() {
    const auto card = game().ui().findView<PropUse>();
    const auto order = std::exchange(_cardOrder, std::nullopt);
    if (!order || !card) return;
    card->setOrder(*order);
    card->standInItsOwnPlace();
}
