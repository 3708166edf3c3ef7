// The god pet development frame: a tab for each god pet, the player's money, and the development window inside it
// for the chosen one.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/FullscreenmasterGodPet.h"
#include "zelgame/common/CurrencyBoxes.h"

namespace Event {
struct GodPetLvChange;
}

class GodPetMasterView : public View<layout::FullscreenmasterGodPet> {
public:
    explicit GodPetMasterView(const ViewContext& context);

    /// With that template's tab chosen.
    void active(int godTid = 0);
    /// From 0; -1 while no tab is.
    int getChosenIndex() const { return _chosenIndex; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    Ptr<zel::Widget> getChildHolder(const BaseView& child) const override;

    void buildTabs();
    void fillTab(int index);
    void selectTab(int index);
    void onLvChange(const Event::GodPetLvChange& change);

    int _chosenTid = 0;
    int _chosenIndex = -1;
    int _tabCount = 0;
    CurrencyBoxes _currency;
};
