// The page of the character window on which the player raises the nine fly-up points and flies up.
#pragma once

#include <map>

#include "core/mvc/BaseView.h"
#include "layout/Fly.h"

class FlyupView : public View<layout::Fly> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override { prepareInitViewShow(); }

    void prepareInitViewShow();
    void restart();
    void revealNextBall();
    void refreshFlyupPointState(int point);
    void refreshCurFlyupPointProgress();
    void onClickedBall(int point);

    void refreshPlayerInfo();
    void refreshAttrsInfo();
    void showAttr(const layout::GrowthAttr& row, int type);
    bool isShowAttrPreview() const;
    /// Floats what the value has gained since `remembered`, in which 0 means that none was shown yet.
    static void refreshAddValue(Ptr<zel::Label> label, std::int64_t value, std::int64_t& remembered);

    void refreshBottomView();
    void showFlyPanel(int state);
    void showUpgradePanel(int state);
    void refreshLevelProgress(const layout::FlyCondition& condition);
    void refreshBallProgress(int point);

    void upgrade();
    void refreshAutoBtnState(bool isOn);
    void onPointRefresh();
    void onAutoBuyClick();
    void setAutoBuy(bool isOn);

    TimerId _uiTimerId = 0;
    int _initPointIndex = -1;
    bool _isAutoUpgrade = false;
    bool isAutoBuyProp = false;
    /// Owns the pending step of the automatic upgrade.
    Owner _autoAct;
    std::vector<int> _shownTypes;
    std::map<int, std::int64_t> _shownTotals;
    std::int64_t _shownExp = 0;
};
