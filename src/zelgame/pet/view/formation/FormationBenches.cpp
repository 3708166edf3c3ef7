/*
 * Reads the state of the substitute benches from PetController, shows the matching picture on
 * each, and keeps what was drawn for later queries.
 */
#include "zelgame/pet/view/formation/FormationBenches.h"

#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

void FormationBenches::draw(int type) {
    namespace State = PetConst::SubstitutePosState;
    for (int bench = 1; bench <= COUNT; ++bench) {
        auto [state, petId] = PetController::get().getSubstituteState(type, {}, bench);
        const Pet pet = petId ? PetController::getModel().getPetInfo(*petId) : Pet();
        // A bench whose pet cannot be found is turned into an empty one before it is stored, so
        // picture, stateOf and petOn agree.
        if (petId && !pet) {
            log_warn("bench {} holds pet {}, which the player does not have", bench, *petId);
            state = State::Empty;
            petId.reset();
        }
        // Benches count from 1 and the arrays from 0: bench 2 is kept at index 1.
        _states.at(bench - 1) = state;
        _petIds.at(bench - 1) = petId;
        const auto& ui = _ui.wtBench.at(bench - 1);
        ui.imgLock->setVisible(state == State::Lock);
        ui.imgAdd->setVisible(state == State::Empty);
        ui.imgPet->setVisible(state == State::Pet);
        ui.imgExchangeTag->setVisible(false);
        if (pet) UIUtil::setAvatar(ui.imgPet, pet->getHead().value_or(0));
    }
}

void FormationBenches::setVisible(bool visible) {
    for (const auto& bench : _ui.wtBench) bench->setVisible(visible);
}
