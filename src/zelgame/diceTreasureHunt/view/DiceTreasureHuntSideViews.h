// The dice board's small windows: the result at the last grid with its reset offer and count-down, the reset
// offer (or the word that none is left) while the player stands there, and an encounter's award.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/TreasureHuntResult.h"
#include "layout/TreasureHuntSpecial.h"
#include "layout/TreasureHuntTips.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"

class DiceTreasureHuntResultView : public View<layout::TreasureHuntResult> {
public:
    static constexpr float ConfirmWithReset = 608;
    static constexpr float ConfirmAlone = 450;

    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showAwards();
    void showReset();
    void onConfirm();
    void onReset();

    int _resetsLeft = 0;
    CountedCountdown _countdown{*this};
};

class DiceTreasureHuntResetView : public View<layout::TreasureHuntTips> {
public:
    using View::View;

    void active(std::optional<int> panelType = {});
    int getPanelType() const { return _panelType; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onReset();

    int _panelType = 1;
};

class DiceTreasureHuntAwardView : public View<layout::TreasureHuntSpecial> {
public:
    using View::View;

    void active(const DiceEncounter& encounter = {});

private:
    void onCreate() override;
    void bindAllEvents() override;
};
