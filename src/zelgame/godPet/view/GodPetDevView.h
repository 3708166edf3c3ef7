// The development of one god pet inside the master window: the pet and its god form, the panel of its state with
// its costs, the fight that the next advance would give, and the level-up and breakthrough requests.
#pragma once

#include <memory>

#include "core/mvc/BaseView.h"
#include "layout/Godpetcultivate.h"
#include "zelgame/godPet/view/GodPetDevCosts.h"
#include "zelgame/godPet/view/GodPetDevMiddle.h"
#include "zelgame/godPet/view/GodPetLevelUpShow.h"

class GodPetVo;
class PetInfoVo;
class GodPetUpgradePanel;
class GodPetBreakPanel;
class GodPetMindPanel;
class GodPetCirclePanel;
class GodPetCompletePanel;
namespace Event {
struct GodPetSelect;
}

class GodPetDevView : public View<layout::Godpetcultivate> {
public:
    static constexpr int UPGRADE_PANEL = 0;
    static constexpr int BREAK_PANEL = 1;
    static constexpr int MIND_PANEL = 2;
    static constexpr int CIRCLE_PANEL = 3;
    static constexpr int COMPLETE_PANEL = 4;

    explicit GodPetDevView(const ViewContext& context);
    ~GodPetDevView() override;

    /// The master window's chosen tab, which the window does not need: it waits for the choice.
    void active(int chosenIndex = -1);
    void deactive() override;

    int getPanel() const { return _ui.scPanel->getState(); }
    bool isEffectPlaying() const { return _show.isPlaying(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onSelect(const Event::GodPetSelect& select);
    /// The god pet as it now stands; with the level-up show after a level gained.
    void refresh(bool isAfterChange);
    void showState(const PetInfoVo& pet, bool isAfterChange);
    void showFight();
    void updatePreview();
    void showCosts();
    void setButtonDot(bool isRed);
    Shared<PetInfoVo> heldPet() const;
    /// The model's god pet of the shown template: a whole list from the server replaces the records.
    void retakeGod();

    void onLevelUp();
    void onAdvance();
    void confirmFirstLevel(const PetInfoVo& pet);
    void showGodTip();

    Shared<GodPetVo> _god;
    GodPetCostCheck _costs;
    bool _hasCost = false;
    GodPetDevMiddle _middle;
    GodPetLevelUpShow _show;
    std::unique_ptr<GodPetUpgradePanel> _upgrade;
    std::unique_ptr<GodPetBreakPanel> _break;
    std::unique_ptr<GodPetMindPanel> _mind;
    std::unique_ptr<GodPetCirclePanel> _circle;
    std::unique_ptr<GodPetCompletePanel> _complete;
};
