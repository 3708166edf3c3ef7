// A god template's card in the main god pet window: the god form, the pet that holds it, its progress and the way
// on, by the state of its god pet.
#pragma once

#include "layout/GodPetCard.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class GodPetVo;

class GodPetCard : public Owner {
public:
    struct Acts {
        Callback<void(int)> choose;
        Callback<void(int)> develop;
    };

    explicit GodPetCard(layout::GodPetCard ui) : _ui(ui) {}

    void fill(int godTid, const Acts& acts);
    void hide() { _ui->setVisible(false); }
    /// The add marker's red dot: whether another god pet can be started.
    void refreshAddDot(bool canStart);

private:
    void fillModel(int godTid);
    void fillProgress(int godTid, const GodPetVo& god, const Acts& acts);
    void fillOwnSlot(int godTid, const GodPetVo& god, const Acts& acts);
    void fillGodSlot(int godTid, const GodPetVo& god);
    void fillStepBar(int godTid, const GodPetVo& god);

    /// Replaces the widget's earlier click.
    void onClick(Ptr<zel::Widget> widget, Callback<> act);

    layout::GodPetCard _ui;
};
