// The pets' spell array: the raise request, its answer, the red dots that the HUD's list shows and the windows.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class PetInfoVo;
class PetTacticalModel;
struct SC_SPELL_ARRAY_UP_LV_RETURN;
namespace Event {
struct BagRefresh;
}

struct SpellTipArgs {
    int spellID = 0;
    std::string petID{};
};

class PetTacticalController : public Controller<PetTacticalController, PetTacticalModel> {
public:
    PetTacticalController();
    void gameStartCallback() override;

    /// The pet window's spell array tab, on the pet that it has chosen.
    void openPetTacticalUpLvlView();
    void openPetTacticalTipsView(const SpellTipArgs& args);
    void openPetTacticalUpLvlEffectView(const std::string& petId);
    /// One raise in flight: a second tap before its answer would pay for a level, or for the step after a break,
    /// that the page has not shown yet.
    void reqSpellArrayUpLv(const std::string& petId);
    void onSCSpellArrayUpLvReturn(const SC_SPELL_ARRAY_UP_LV_RETURN& packet);
    /// Posts both notifications; true when some pet can be raised or broken through.
    bool isShowSpellRed();

private:
    void addAllGlobalEventHandler() override;
    void onBagUpdate(const Event::BagRefresh& refresh);

    RequestLatch _raising;
};
