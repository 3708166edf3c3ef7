// The manual: a record for every kind of pet, how far the player is from collecting it, and the gifts' countdown.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/base/Owner.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct PetGiftInfo;

class PetManual : public PetTopic {
public:
    struct Tab {
        /// Those that can be fetched, then the collected ones, then the rest.
        PetList entries;
        int collectedCount = 0;
    };
    struct WaitingTalent {
        int picGiftId = 0;
        int tid = 0;
        int color = 0;
    };

    using PetTopic::PetTopic;

    void initPetVoInfo();

    /// The kind's record, which has no gift state.
    Pet getPetData(int tid) const;
    /// The collected entry with that gift, or else the kind's record.
    Pet getPetTalentDataById(int giftId) const;
    Tab getDataByTab(int tab) const;
    bool getPetIsActiveByTid(int tid) const;
    /// The one that the story is leading to; nothing once it has given all.
    std::optional<int> getNowCollectingPetTid() const;
    /// 0 to 100.
    int getPetProgressByTid(int tid) const;

    void updateGiftInfo(int tid, const PetGiftInfo& gift);
    /// The first collected kind whose gift is not active yet.
    std::optional<WaitingTalent> getHaveRedPointTalentId() const;
    /// Reports the gifts that are counting down, every second until it is stopped.
    void startTalentTimer();
    void stopTalentTimer() { _talentTimer.dropCallbacks(); }

    /// In the order of pet_cfg.
    PetList petDataList;

private:
    bool comesBeforeInManual(const PetInfoVo& a, const PetInfoVo& b) const;
    void tickTalents();

    std::map<int, Pet> _petDataListDic;
    /// By gift.
    std::map<int, Pet> _petDataListDicById;
    Owner _talentTimer;
    /// The gifts that were still counting down at the last tick.
    std::set<int> _talentsCounting;
};
