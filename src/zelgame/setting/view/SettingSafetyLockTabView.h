// The settings' safety-lock page: the password, the lock, and which operations it guards.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/SettingSysLock.h"

/// It shows the server's last report, and changes nothing by itself.
class SettingSafetyLockTabView : public View<layout::SettingSysLock> {
public:
    using View::View;

    void active() { refresh(); }
    void deactive() override;

    void onReconnect();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void buildFuncList();
    void onFuncTouched(int lockType, Ptr<zel::Checkbox> mark);
    void onLockClicked();

    void openPanel(Ptr<zel::Widget> panel);
    void closePanel(Ptr<zel::Widget> panel);
    void forgetSecrets();
    void openSetPanel();
    void showQuestionList(bool shown);
    void chooseQuestion(int questionId);
    void confirmSet();
    void confirmChange();
    void confirmClear();

    /// 0 while none is chosen.
    int _questionId = 0;
    Weak<BaseView> _lockDialog;
};
