// The attribute tab's talent skills: the panel of the pet's skills with the player's skill experience, and the page
// of one skill with its cost, its level-up and what it adds.
#pragma once

#include "zelgame/pet/view/nature/NaturePart.h"
#include "zelgame/pet/view/nature/TalentSkillPage.h"

class PetSkillVo;

namespace Event {
struct PetSkillChange;
}

class NatureTalents : public NaturePart {
public:
    explicit NatureTalents(PetNatureView& tab);

    void listen(PetNatureView& tab);
    void reset();
    void onShown();

    void refreshSkillList();
    void setSkillListIndex();
    void showSkillAreaRemind();
    void refreshSkillExp();
    void selectSkillSlot(int position);
    void refreshSkillPage();
    /// The choose marker of the chosen position's cell, wherever its page is.
    void markChosen(bool shown);
    void onSkillUpClick();
    void guideSelectSKill();

private:
    void onSkillItemAdd(const zel::ItemEvent& event);
    void fillCell(Ptr<zel::Widget> cell, int position);
    void onPageChange();
    void refillShownPage();
    void showDots();
    void onSkillClick(int position, bool byTouch);
    void onAutoBuyClick();
    void onTalentLevelUp(const Event::PetSkillChange& event);
    void onRefreshPetSkillExpRedPoint();
    void onRefreshPetSkillManual();
    void onReincarnationClick();
    void sendLevelUp(const PetSkillVo& skill);

    TalentSkillPage _skillPage{_ui.page.wtSkillUpGrade};
};
