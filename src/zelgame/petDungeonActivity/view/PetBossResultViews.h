// The windows after a fight of the pet boss activity: the won or swept stage with its rewards and the way on, and
// the result of a challenge of a ranked player with the rank it leaves. Their buttons close the battle screen.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BeautyBossSuccess.h"
#include "layout/PetDefeat.h"
#include "layout/PetSuccess.h"

class PetBossPVESuccess : public View<layout::BeautyBossSuccess> {
public:
    using View::View;

    /// A PetDungeonActivityController::SuccessType, and the stage a sweep reached.
    void active(int successType, int sweptTo = 0);

private:
    void bindAllEvents() override;
    void leave();
};

class PetBossPVPSuccess : public View<layout::PetSuccess> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};

class PetBossPVPDefeat : public View<layout::PetDefeat> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void leave();
};
