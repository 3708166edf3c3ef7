// The guild pet war before it starts: the guild-war formation, the war's times, the award preview, the sign-up, and
// a side panel with the members and guilds that have signed up.
#pragma once

#include <cstdint>

#include "layout/PetContendSignup.h"
#include "zelgame/common/frames/FramedView.h"

namespace Event {
struct UpdatePetFormation;
}

class PetGuildWarSignUpView : public UnFullScreenViewMaster<layout::PetContendSignup> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// The formation position that grid cell k shows: the top row 6 to 8, the bottom row 0 to 2.
    static int positionOfCell(int cell);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onFormation(const Event::UpdatePetFormation& event);
    void showFormation();
    void showCell(int cell, int formationId);
    void showMembers();
    void showGuilds();
    void showButton();
    void onSignUp();
    void slidePanel(float toX);

    /// A second press within it is refused.
    std::int64_t _guardUntil = 0;
};
