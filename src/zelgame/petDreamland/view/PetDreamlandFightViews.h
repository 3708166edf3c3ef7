// The windows of a dreamland attack over the battle screen: a break after each report with who fought and their
// damage, counting down to the next; the stage result after the last; every pet's damage; and the final result when
// the boss has fallen or the activity is over.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BeautyDreamtaleBreak.h"
#include "layout/BeautyDreamtaleDamagelist.h"
#include "layout/BeautyDreamtaleResult.h"
#include "layout/BeautyDreamtaleStageresult.h"
#include "zelgame/common/CountedCountdown.h"

class PetDreamlandBreakView : public View<layout::BeautyDreamtaleBreak> {
public:
    using View::View;

    static constexpr int CountdownSeconds = 5;

    void active(bool killed, int reportNumber);
    void deactive() override;

private:
    void bindAllEvents() override;
    void drawCountdown(std::int64_t secondsLeft);
    /// Closes and lets the chain go on.
    void goOn();

    int _reportNumber = 0;
    bool _goesOn = false;
    CountedCountdown _countdown{*this};
};

class PetDreamlandFightResultView : public View<layout::BeautyDreamtaleStageresult> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
};

class PetDreamlandDamageListView : public View<layout::BeautyDreamtaleDamagelist> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};

class PetDreamlandOverResultView : public View<layout::BeautyDreamtaleResult> {
public:
    using View::View;

    void active(bool isKill);

private:
    void bindAllEvents() override;
};
