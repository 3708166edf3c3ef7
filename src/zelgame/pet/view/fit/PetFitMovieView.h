// The short scene that follows a fit: a star bar fills while the pet's added fight counts up. At its end, or after a
// skip, it hands the fit message back to the fit tab, once.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetCombineMovie.h"
#include "zelgame/pet/PetEvents.h"

namespace engine {
class ParticleSystem;
}

class PetFitMovieView : public View<layout::PetCombineMovie> {
public:
    using View::View;

    void active(const std::string& petId, const Event::PetCombine& message);
    void deactive() override;

    void onSkipClick();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showShyShyScene();
    void starBarAction();
    void finish();

    std::string _petId;
    Event::PetCombine _msg;
    Weak<engine::ParticleSystem> _particle;
    bool _hasEnded = false;
    bool _isSkipped = false;
};
