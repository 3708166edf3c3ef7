// The dreamland formation: seven positions beside their dream stages' enemies, the owned pets to put up or take down,
// a pet's tip with the change in fight, a one-key formation and swaps of two positions. Every change goes to the
// server, and the window draws what the model holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/BeautyDreamtaleArray.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetDreamlandFormationView : public View<layout::BeautyDreamtaleArray> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawPositions();
    void drawPets();
    void onPositionClicked(int position);
    void onLockedClicked(int position);
    struct FormationChange {
        std::string label;
        std::int64_t value = 0;
        bool advised = false;
        bool inside = false;
    };
    FormationChange changeOf(const PetInfoVo& pet) const;
    void selectPet(const std::string& petId);
    void drawTipHeader(const PetInfoVo& pet);
    void drawChange(const FormationChange& change);
    void closeTip();
    void endSwap();
    void oneKey();

    PetList _pets;
    std::optional<std::string> _selected;
    std::optional<int> _swapping;
};
