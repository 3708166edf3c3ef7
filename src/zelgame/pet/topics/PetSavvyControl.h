// The savvy of the fit slots.
#pragma once

#include "core/mvc/RequestLatch.h"

struct BagRefreshInfo;
struct SC_PET_SAVVY;
struct SC_PET_SAVVY_LVUP;
struct SC_PET_SAVVY_STEPUP;

class PetSavvyControl {
public:
    static constexpr int ALL_SLOTS = 0;

    void reqPetSavvy(int pos = ALL_SLOTS);
    void onSCPetSavvy(const SC_PET_SAVVY& packet);
    void reqPetSavvyLvup(int pos);
    void onSCPetSavvyLvup(const SC_PET_SAVVY_LVUP& packet);
    void reqPetSavvyStepup(int pos);
    void onSCPetSavvyStepup(const SC_PET_SAVVY_STEPUP& packet);

    bool isCanPetSavvyLvAndStep() const;

protected:
    void checkPetAptitudeDoc(const BagRefreshInfo& change) const;

    /// One rise of a level or a step in flight, freed by its answer, which need not name the slot, or its refusal.
    RequestLatch _savvyRise;
};
