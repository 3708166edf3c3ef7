// The savvy step of one fit slot: the savvy constants of each quality and the multipliers before and after the next
// step, with the step-up itself.
#pragma once

#include <array>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetIntimacySubpage.h"
#include "zelgame/pet/model/topics/PetSavvy.h"
#include "zelgame/pet/model/vo/PetFwd.h"
#include "zelgame/tip/topics/ToldMessage.h"

struct BagRefreshInfo;

namespace Event {
struct UpdatePetAptitudeInfo;
}

class PetAptitudeUpStepView : public View<layout::PetIntimacySubpage> {
public:
    explicit PetAptitudeUpStepView(const ViewContext& context);

    /// `pos` is a fit slot.
    void active(int pos);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void showEmptySlot(bool isEmpty);
    void showQualities(const PetInfoVo& pet, const PetAptitudeVo& savvy);
    void showMultipliers(const PetAptitudeVo& savvy);
    void showHeader(const PetInfoVo& pet, const PetAptitudeVo& savvy);
    void showBottom(const PetAptitudeVo& savvy);
    /// What a tap on the waiting step-up says, while the next step still wants levels; empty otherwise.
    static std::string levelsMissingMessage(const PetAptitudeVo& savvy);

    void onStepUp();
    void onWait();
    void onPreview();
    void onAptitudeInfo(const Event::UpdatePetAptitudeInfo& event);
    void onBagRefresh(const BagRefreshInfo& change);

    int _pos = 0;
    /// The levels missing, as last told: a level gained since may have changed them.
    ToldMessage _toldMissing;
};
