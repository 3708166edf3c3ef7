// Shows a companion about to be received, its name picture and figure, with the button that opens the popup for it.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetReceive.h"
#include "zelgame/pet/model/topics/PetAdvice.h"

class PetObtainedPreView : public View<layout::PetReceive> {
public:
    using View::View;

    /// The name picture's path, as the pet model's `getPetNameImg` gives it.
    void active(const ObtainedPetRecord& record, const std::string& nameImg);
    void deactive() override;

private:
    void bindAllEvents() override;

    ObtainedPetRecord _data;
    Weak<zel::Widget> _model;
};
