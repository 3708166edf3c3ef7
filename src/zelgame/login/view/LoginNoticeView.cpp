/*
 * Shows the bulletins as tabs, with the one to read first already selected. It works on its own
 * copy of the model's list, and tab numbers count from 1 while the list widget's indexes count
 * from 0.
 */
#include "zelgame/login/view/LoginNoticeView.h"

#include "core/utils/Lang.h"
#include "platform/ui/RadioButton.h"
#include "texts/login.h"
#include "zelgame/login/LoginController.h"

void LoginNoticeView::bindAllEvents() {
    bindEvent(_ui.btn_close, &LoginNoticeView::close);
    bindEvent(_ui.pgvTabItemList, zel::ItemAdd, &LoginNoticeView::onTabAdd);
}

void LoginNoticeView::active() {
    constexpr double SCROLL_SECONDS = 0.5;
    const LoginModel& model = LoginController::getModel();
    _bulletins = model.getLoginNoticeData();
    if (_bulletins.empty()) {
        _bulletins.push_back({.type_name = lang(text::NoticeDefaultTab),
                              .title = lang(text::NoticeDefaultTitle),
                              .content = lang(text::NoticeDefaultContent)});
    }
    // Without this, reopening on the tab selected last time would make select return early and
    // keep the old text.
    _curSelectedIdx = 0;
    // Comes before the reset, as onTabAdd marks the button that matches _curSelectedIdx.
    select(model.getLoginNoticeChangedVersionId());
    _ui.pgvTabItemList->reset(countOf(_bulletins));
    _ui.pgvTabItemList->scrollToChildByIndex(_curSelectedIdx - 1, SCROLL_SECONDS);
}

void LoginNoticeView::onTabAdd(const zel::ItemEvent& event) {
    const auto button = event.item.as<zel::RadioButton>();
    const int tab = event.index + 1;
    button->setText(nth(_bulletins, tab).type_name);
    button->setSelected(tab == _curSelectedIdx);
    bindEvent(button, [this, tab] { select(tab); });
}

void LoginNoticeView::select(int tab) {
    // Stores the new tab and compares with the old in one step; tapping the current tab keeps its
    // scroll position.
    if (tab == std::exchange(_curSelectedIdx, tab)) return;
    const LoginBulletin& bulletin = nth(_bulletins, tab);
    _ui.rlblTitle->setText("<font align=center>" + bulletin.title + "</font>");
    _ui.lvContent.rlblContent->setText(bulletin.content);
    _ui.lvContent->jumpToTop();
}
