// The tip service's tips of pets, their skills and their belongings.
#pragma once

#include <string>

#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"

class BaseView;
class PetInfoVo;

class TipCompanions {
public:
    Ptr<BaseView> showTipsWithEffectByItemid(int /*tid*/, const std::string& /*askingView*/ = {}) {
        return notYetBuilt(nullptr);
    }
    void showPetChipTips(int /*chipTid*/) { notYetBuilt(); }
    Ptr<BaseView> showPetSkillTipsByItemid(int /*bookTid*/) { return notYetBuilt(nullptr); }
    Ptr<BaseView> showPetAwakenTips(int /*tid*/, const Shared<PetInfoVo>& /*pet*/ = {}) { return notYetBuilt(nullptr); }
    Ptr<BaseView> showPetArtifact(int /*artifactId*/, bool /*withWays*/, bool /*withButtons*/) {
        return notYetBuilt(nullptr);
    }
    void openBeautyHeartTips(int /*tid*/) { notYetBuilt(); }
    void showGodPetWithPetTid(int /*tid*/) { notYetBuilt(); }
    void openFitSlotTips() { notYetBuilt(); }
    void showPetArtifactList() { notYetBuilt(); }
};
