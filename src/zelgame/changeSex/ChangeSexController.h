// The controller of changing the character's sex, which one NPC offers.
#pragma once

#include "core/mvc/BaseController.h"

class ChangeSexModel;
struct SC_CHANGE_SEX;

namespace Event {
struct NPCClicked;
}

class ChangeSexController : public Controller<ChangeSexController, ChangeSexModel> {
public:
    void backLogin() override;

    void openView();
    /// Offers the walk to the NPC.
    void openFindNpcView();
    /// Asks the player first, and offers gold when the item is missing.
    void reqChangeSex();
    void onSCChangeSex(const SC_CHANGE_SEX& packet);

private:
    void addAllGlobalEventHandler() override;
    void onNpcClicked(const Event::NPCClicked& event);
    void ask(int questionText, void (*onSure)());
};
