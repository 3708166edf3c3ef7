// Refining and advancing the medals of the fighting place and of the fit slots.
#pragma once

#include <optional>

#include "core/mvc/RequestLatch.h"

class PetInfoVo;
struct BagRefreshInfo;
struct SC_PET_MEDAL_LIST;
struct SC_RETURN_MEDAL_UP_LV;
struct SC_RETURN_MEDAL_UP_STAR_LV;
struct SC_USE_MEDAL_FIGHT_UPDATE;

struct ArtifactPanelRequest {
    /// 1 to raise its level, 2 its star.
    int type = 0;
    int id = 0;
};

class PetMedalControl {
public:
    void onSCPetMedalList(const SC_PET_MEDAL_LIST& packet);
    void onSCUseMedalFightUpdate(const SC_USE_MEDAL_FIGHT_UPDATE& packet);
    void reqMedalUpLv(int medalId, int flag = 0);
    void onSCReturnMedalUpLv(const SC_RETURN_MEDAL_UP_LV& packet);
    void reqMedalUpStarLv(int medalId);
    void onSCReturnMedalUpStarLv(const SC_RETURN_MEDAL_UP_STAR_LV& packet);

    /// With `noPanel`, only the attribute tab opens.
    void openArtifactUpLvlView(const ArtifactPanelRequest& request, std::optional<int> petIndex = {},
                               bool noPanel = false);
    bool isCanAllMedalUpLvl() const;
    bool isCanOnePetMedalUpLvl(const PetInfoVo& pet) const;
    /// Sends the three notices.
    void onPetMedalNotification() const;

protected:
    void checkPetMedalCanUpLvl(const BagRefreshInfo& change) const;

    /// One refine or advance of each medal in flight, freed by its answer or its refusal.
    RequestLatches _medalRises;
};
