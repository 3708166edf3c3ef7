/*
 * Sets up the standard dialog in fixed steps that derived windows can refine: initData and
 * addEvent once at binding, initUI at each opening. Opening wipes the title, second text, close
 * button and map-change choice, so callers have to set these after active.
 */
#include "zelgame/tip/view/TipDialogView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/scene/model/SceneModelEvents.h"

void TipDialogView::bindAllEvents() {
    initData();
    addEvent();
}

void TipDialogView::addEvent() {
    ChoiceView::bindAllEvents();
    // Found by name, so that a derived window's own layout can supply the button.
    bindEvent(getRootWidget()->getChild("btnClose"), &TipDialogView::onBtnClose);
}

void TipDialogView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MapChange>(&TipDialogView::onMapChange);
}

void TipDialogView::active() {
    // Otherwise a countdown left from the previous question could answer this one.
    clearTimer();
    initUI();
}

void TipDialogView::initUI() {
    ChoiceView::active();
    _keepsOnMapChange = false;
    setTitle({});
    setContent2({});
    setBtnCloseVisible(false);
}

void TipDialogView::setContent2(const std::string& text) {
    setMemberText("content2", text);
    setMemberVisible("content2", !text.empty());
}

void TipDialogView::setCountdownTime(int seconds, const std::optional<std::string>& suffix, bool cancelAtZero,
                                     bool inContent) {
    startCountdown(seconds, suffix, cancelAtZero, inContent ? "content" : "countDownTxt");
}

void TipDialogView::closeForAnswer() {
    game().ui().close<TipDialogView>();
}
