// The picker from which another window takes one of the player's pets: a merge's main or sub pet, or the pet to bind
// to a god pet. A pick hands the pet to the caller and closes the picker; the picker itself changes nothing.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetList.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/pet/topics/PetOpeners.h"

class PetListView : public View<layout::PetList> {
public:
    using View::View;

    /// `kind` is a PetConst::PetListSelectType; empty ids stand for none.
    void active(const std::string& mainPetId, const std::string& subPetId, bool isPickingMain,
                PetOpeners::PetPicked onPicked, int kind = 1);
    void deactive() override;

private:
    void bindAllEvents() override;
    void setFilterBox();
    void buildList();
    void onPetAdd(const zel::ItemEvent& event);
    void onPicked(int index);
    void onGoClick();
    bool isMerge() const;

    std::string _mainId;
    std::string _subId;
    bool _isPickingMain = true;
    PetOpeners::PetPicked _onPicked;
    int _kind = 1;
    int _filter = 1;
    Pet _main;
    Pet _sub;
    ::PetList _pets;
    /// The filter box's frame as laid out, which picking the sub pet hides.
    std::string _filterFrame;
};
