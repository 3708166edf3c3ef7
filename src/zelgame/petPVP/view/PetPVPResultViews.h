// The windows after an arena fight's replay: a won fight tells the rank it brought, a lost one the rank it leaves
// and where the pets can grow. Their buttons close the battle screen beneath.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetDefeat.h"
#include "layout/PetSuccess.h"
#include "zelgame/common/PetGrowthAdvice.h"
#include "zelgame/petPVP/model/PetPVPModel.h"

class PetPVPSuccessView : public View<layout::PetSuccess> {
public:
    using View::View;

    void active(const PetPVPFightResult& result);

private:
    void bindAllEvents() override;
};

class PetPVPDefeatView : public View<layout::PetDefeat> {
public:
    using View::View;

    void active(const PetPVPFightResult& result);

private:
    void bindAllEvents() override;
    /// Goes on to a page of the pet window.
    void advise(PetGrowthAdvice::Page page);
};
