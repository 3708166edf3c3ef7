// The pet window's xinfa tab: the pet's xinfa in the normal or the rebirth set of slots, and the depot beside them.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "core/mvc/RequestLatch.h"
#include "layout/PetSkills.h"
#include "zelgame/pet/model/nature/XinfaTabRules.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/pet/view/xinfa/XinfaSlots.h"

class WindowModel;

namespace Event {
struct PetXFLevelUp;
}

class PetSkillView : public View<layout::PetSkills> {
public:
    using View::View;

    /// The index counts from 0; a set given by the opener is shown, else the one that has something to do.
    void active(int petIndex, const ViewArg& set = {});
    void deactive() override;

    void refreshDepotList();
    void refreshSkillSlot();
    void refreshTab();
    void playEffectOnXFSlot(int wireSlot);
    void guideSelctSKill();
    int getXFType() const { return _xfTypeIndex; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void openAt(int petIndex, std::optional<int> set);
    void choosePet(int petIndex, std::optional<int> set);
    void refreshView();
    void drawSlot(int slot);
    XinfaTabRules::SlotState stateOf(int slot) const;
    void onDepotItemAdd(const zel::ItemEvent& event);
    void onSkillItemChoose(int index);
    void onSkillSlotClick(int slot, bool playsSound = true);
    void wareSkill(const PetSkill& xinfa);
    void putOnChecked(const PetSkill& xinfa, int slot, int replacedId);
    void decomposeSkill(const PetSkill& xinfa);
    void sendDecompose(const PetSkill& xinfa);
    void onLevelUpClick();
    void onXFLevelUp(const Event::PetXFLevelUp& event);
    void switchSet(int set);
    void clearChoice();

    Pet _petVo;
    std::string _petId;
    int _xfTypeIndex = 0;
    int _curXFSlotNum = 0;
    int _slotIndex = 0;
    std::optional<int> _chooseDepotIndex;
    bool _switchActionEnd = true;
    Weak<WindowModel> _figure;
    /// A purchase of missing xinfa experience, by wire slot, until the experience it bought is told.
    RequestLatches _buying;
    XinfaSlots _slots{_ui.ring};
};
