// What the parts of the attribute tab share: the tab, its widgets and its pet.
#pragma once

#include "platform/engine/math/Geometry.h"
#include "zelgame/pet/view/nature/PetNatureView.h"

class NaturePart : public Owner {
protected:
    explicit NaturePart(PetNatureView& tab) : _tab(tab), _ui(tab._ui) {}

    Pet pet() const { return _tab._pet; }
    const std::string& petId() const { return _tab._petId; }
    /// A click that lasts while the tab lives; binding the same widget again adds another.
    template <class Function>
    void onClick(Ptr<zel::Widget> widget, Function function) {
        widget->subscribeEvent(zel::Clicked, {this, std::move(function)});
    }
    template <class... Events, class Function>
    void listenTo(PetNatureView& tab, Function function) {
        tab.addGlobalEventHandler<Events...>(std::move(function));
    }
    /// The top panel's help button, where the tab's help texts open.
    engine::Vec2 helpPoint() const { return _ui.page.message.nature.help->getDerivedPosition(); }
    /// A particle that flies over the tab from one widget's centre to a point, and goes.
    void flyParticle(Ptr<zel::Widget> from, engine::Vec2 to, double wait, double seconds) const;

    PetNatureView& _tab;
    const layout::PetAttribute& _ui;
};
