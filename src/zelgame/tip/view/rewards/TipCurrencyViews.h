// The two windows for a player who lacks a currency.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Howtoberich.h"
#include "layout/InvestPlanRechargeTips.h"
#include "zelgame/tip/topics/TipRewards.h"

/// Offers the recharge window.
class TipGoldNoEnoughView : public View<layout::InvestPlanRechargeTips> {
public:
    using View::View;

private:
    void bindAllEvents() override;
    void onCreate() override;
};

/// Lists the ways to earn one currency.
class TipHowToBeRich : public View<layout::Howtoberich> {
public:
    using View::View;

    void active(TipDefine::GoldType kind, const std::vector<CurrencyWay>& ways, engine::Vec2 point);

private:
    void initUI(TipDefine::GoldType kind);
    void follow(CurrencyWay way);
};
