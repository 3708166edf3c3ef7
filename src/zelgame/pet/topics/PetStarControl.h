// The star pulse: its packets, its red dots, and the gains that float up when a star rises.
#pragma once

#include <string_view>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "zelgame/pet/view/LevelUpEffect.h"

struct BagRefreshInfo;
struct StarPulseEntry;
struct SC_PREVIEW_STAR_PULSE_FIGHT;
struct SC_SHOW_STAR_PULSE_ATTR;
struct SC_STAR_PULSE_DATA;
struct SC_UPDATE_STAR_PULSE_DATA;

class PetStarControl {
public:
    void onSCStarPulseData(const SC_STAR_PULSE_DATA& packet);
    void onSCUpdateStarPulseData(const SC_UPDATE_STAR_PULSE_DATA& packet);
    void requsetUnlockStarPulse(int starId);
    void requsetUpStarPulseLv(int starId, bool autoBuy);
    void requsetPreviewStarPulseFight(int starId);
    void onSCPreviewStarPulseFight(const SC_PREVIEW_STAR_PULSE_FIGHT& packet);
    void requsetTotalAttr();
    void onSCShowStarPulseAttr(const SC_SHOW_STAR_PULSE_ATTR& packet);

    bool checkStarUpgrade() const;
    bool checkStarUnLock() const;
    /// Sends the notices. Given a change of the bag, it works out only those whose materials changed.
    bool checkPetStarRedDoc(Ptr<const BagRefreshInfo> change = {}) const;
    /// At the star that is worth looking at.
    void openPetStarDev();

    /// What the entry's level gives over the one below.
    LevelUpGains getPlayLvupEffectData(const StarPulseEntry& entry) const;
    /// Only while that window is open.
    void playLvupEffect(const LevelUpGains& gains, std::string_view viewName = "PetStarDevView",
                        int mainEffectId = LevelUpEffect::MAIN_EFFECT);

protected:
    /// One unlock or rise of each star in flight, freed by the star's new level or the refusal.
    RequestLatches _starRises;

private:
    LevelUpEffect _levelUpEffect;
};
