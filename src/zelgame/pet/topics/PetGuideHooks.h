// How the tutorial's steps press buttons in the pet windows. Each does nothing while its window is closed.
#pragma once

class PetGuideHooks {
public:
    /// Counted from 0.
    void guideChoosePet(int index = 1);
    void guideShowExpView();
    void guideUseBook();
    void guideSelectSKill();
    void guideSkillLvUp();
    void guideCombine();
    void guideMerge();
    void getGuideSelectSkill();
    void guidePetLatenUP();
    void guideGetPetSkillExp();

    // Steps that only point at something.
    void guideShowLove() {}
    void guideUseLoveProp() {}
    void guideChooseEquip1() {}
    void guideWareEquip() {}
};
