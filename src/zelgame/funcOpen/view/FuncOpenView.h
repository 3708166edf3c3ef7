// Greets a newly opened function, and then sends its icon flying to its place on the HUD.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/FunctionOpenTips.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"

class FuncOpenView : public View<layout::FunctionOpenTips> {
public:
    using View::View;

    void active(int funcId);
    void deactive() override;
    /// The function that it greets.
    int getFuncId() const { return _funcId; }

    /// For when the flying copy takes the icon's place.
    void hideFuncBtn();
    /// Ends the show and starts the flight; nothing happens while the window fades.
    void doClose();

private:
    void bindAllEvents() override;
    // These give false when the icon has no place to fly to.
    bool setUpIcon();
    bool setUpTaskIcon();
    bool setUpButtonIcon();
    void putIcon(const Shared<zel::Widget>& icon);
    void hideUntilLanding(Ptr<zel::Widget> target);
    void startShow();
    void onSecond();
    void startFlight();
    void closeSoon();

    int _funcId = 0;
    Ptr<const FuncOpenDefine::FuncBtnRow> _btnInfo;
    Weak<zel::Widget> _hiddenTarget;
    double _countdown = 0;
    bool _isClickBlocked = false;
    /// Until the flight starts, whose landing settles the opening; a show closed before it settles the opening itself.
    bool _isUnsettled = false;
};
