/*
 * Keeps one record per configured kind of pet and lays over it what the player has collected,
 * which lives in the model's myPetList. initPetVoInfo has to run first, since the tab pages and
 * the fallback of the gift lookup read the records it builds. Collection progress is worked out on
 * demand from the main task, the player's level or the dungeon stage. A gift update goes into the
 * collected entry before the notices are judged again. While the talent timer runs, its ticks
 * compare award times with the server's clock and re-sort the talents once one is reached.
 */
#include "zelgame/pet/model/topics/PetManual.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "schema/pet_tables.h"
#include "schema/task.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/task/TaskController.h"

namespace {

constexpr int FIRST_MAIN_TASK = 20001;
constexpr int COLLECTING_DONE = 100;

/// A goal of 0 is met.
int percentTowards(double reached, double goal) {
    // Rounding down keeps 99.9 percent at 99, so 100 comes out only for a goal that is really
    // reached. The clamp turns a negative share into 0 and an overshoot into 100.
    return std::clamp(floorToInt(ratioOr(reached * COLLECTING_DONE, goal, COLLECTING_DONE)), 0, COLLECTING_DONE);
}

bool leadsOnToNextPet(const PetGiveRow& row) {
    switch (row.switch_key) {
        case PetConst::PetManualTaskType::Task: return row.switch_value <= TaskController::get().getMainTaskID();
        case PetConst::PetManualTaskType::Level: return row.switch_value <= MainPlayData::get().level;
        default: return true;
    }
}

}  // namespace

void PetManual::initPetVoInfo() {
    petDataList.clear();
    _petDataListDic.clear();
    _petDataListDicById.clear();
    for (const PetCfgRow& row : ConfigManager::getPetCfg()) {
        const Pet kind = PetInfoVo::ofType(row.id);
        petDataList.push_back(kind);
        _petDataListDic[row.id] = kind;
        // All three containers share the same record. When two kinds have the same gift, the later
        // row of pet_cfg wins here.
        _petDataListDicById[row.pic_gift] = kind;
    }
}

Pet PetManual::getPetData(int tid) const {
    return PetAttrs::valueOr0(_petDataListDic, tid);
}

Pet PetManual::getPetTalentDataById(int giftId) const {
    for (const auto& [tid, collected] : model().myPetList) {
        if (collected->getGiftSkillId() == giftId) return collected;
    }
    return PetAttrs::valueOr0(_petDataListDicById, giftId);
}

PetManual::Tab PetManual::getDataByTab(int tab) const {
    Tab page;
    for (const Pet& kind : petDataList) {
        if (kind->getManualTabType() != tab) continue;
        const Pet collected = model().getPetPicByTid(kind->getType());
        page.entries.push_back(collected ? collected : kind);
        if (collected) ++page.collectedCount;
    }
    Common::bubbleSort(page.entries, [this](const Pet& a, const Pet& b) { return comesBeforeInManual(*a, *b); });
    return page;
}

// Kinds that are ready to fetch lead, then collected ones, then the rest. Among collected kinds a
// waiting award goes before a gift that can level up, and the configured sort value settles what
// is left.
bool PetManual::comesBeforeInManual(const PetInfoVo& a, const PetInfoVo& b) const {
    const bool hasA = getPetIsActiveByTid(a.getType());
    const bool hasB = getPetIsActiveByTid(b.getType());
    if (hasA && hasB) {
        if (a.getGiftAwardIsCanGet() != b.getGiftAwardIsCanGet()) return a.getGiftAwardIsCanGet();
        if (PetModel::judgeGiftCanLvUp(a) != PetModel::judgeGiftCanLvUp(b)) return PetModel::judgeGiftCanLvUp(a);
        return a.getSort() < b.getSort();
    }
    // Progress is also 100 for a collected kind, so the check for not being collected is what
    // singles out those ready to fetch.
    if (!hasA && getPetProgressByTid(a.getType()) >= COLLECTING_DONE) return true;
    if (!hasB && getPetProgressByTid(b.getType()) >= COLLECTING_DONE) return false;
    return hasA != hasB ? hasA : a.getSort() < b.getSort();
}

bool PetManual::getPetIsActiveByTid(int tid) const {
    return model().myPetList.contains(tid);
}

std::optional<int> PetManual::getNowCollectingPetTid() const {
    Ptr<const PetGiveRow> before;
    for (const PetGiveRow& row : ConfigManager::getPetGiveCfg()) {
        // The next kind is named only once the row before it allows the switch; until then the
        // kind already collected stays the answer. With a switch at level 30, a player at level 25
        // still gets the earlier tid and at 30 the new one.
        if (!getPetIsActiveByTid(row.tid)) return !before || leadsOnToNextPet(*before) ? row.tid : before->tid;
        before = &row;
    }
    return std::nullopt;
}

int PetManual::getPetProgressByTid(int tid) const {
    if (getPetIsActiveByTid(tid)) return COLLECTING_DONE;
    const auto row = ConfigManager::getPetCfg(tid);
    if (!row) return 0;
    switch (row->map_condition) {
        case PetConst::PetManualTaskType::Task: {
            // Before the login's task list no main task is known, which is not yet the story's end.
            if (!TaskController::get().hasTask()) return 0;
            const int task = TaskController::get().getMainTaskID();
            // A main task without a chapter row counts as the story's end, so everything tied to
            // the story is then complete.
            if (!conf(table::chapter).find(task)) return COLLECTING_DONE;
            // The added 1 makes the target task itself something to finish: for a map_value of
            // 20010, task 20005 gives 4 of 10, or 40, task 20010 gives 90, and 20011 gives 100.
            return percentTowards(task - FIRST_MAIN_TASK, row->map_value - FIRST_MAIN_TASK + 1);
        }
        case PetConst::PetManualTaskType::Level: return percentTowards(MainPlayData::get().level, row->map_value);
        case PetConst::PetManualTaskType::Challenge:
            return percentTowards(PetDungeonController::getModel().getTopStage(), row->map_value);
        default: return 0;
    }
}

void PetManual::updateGiftInfo(int tid, const PetGiftInfo& gift) {
    PetModel& pets = model();
    if (const Pet collected = pets.getPetPicByTid(tid)) {
        collected->setGiftInfo(gift);
        fireGlobalEvent(Event::PetGiftUpdata{tid});
        // The flag is only ever raised here; initPetPicList is what resets it.
        if (PetModel::judgeFlyShoesHasHighest(*collected)) pets.hasInfiniteDelivery = true;
    }
    // These steps run even when the kind is not collected and the gift was not stored. The notices
    // read the gift state, so they have to follow setGiftInfo.
    pets.judgeHaveGiftAward();
    pets.judgeHaveGiftCanLvUp();
    pets.markTalentsChanged();
    pets.setTalentDataChangeByTid(tid);
    fireGlobalEvent(Event::RefreshTalentRedDoc{});
    fireGlobalEvent(Event::PetManualFlagValueChange{tid});
}

std::optional<PetManual::WaitingTalent> PetManual::getHaveRedPointTalentId() const {
    for (const int color : BagDefine::PetTalentItemQuality) {
        const auto talents = model().getTelantDataByColor(color);
        if (!talents) continue;
        for (const TalentEntry& talent : *talents) {
            const Pet entry = getPetTalentDataById(talent.picGiftId);
            // The lookup falls back to the record of a kind that is not collected, so finding an
            // entry is not enough and its type is checked as well.
            if (entry && getPetIsActiveByTid(entry->getType()) && !entry->getGiftIsActive())
                return WaitingTalent{talent.picGiftId, talent.tid, color};
        }
    }
    return std::nullopt;
}

void PetManual::startTalentTimer() {
    stopTalentTimer();
    // Forgetting the last run keeps a gift that ran out while the timer was stopped from being
    // taken for one whose second was skipped.
    _talentsCounting.clear();
    game().timer().setTimer(1, {&_talentTimer, [this] { tickTalents(); }});
}

// A gift reaches its time on the tick that finds it no longer ahead. A tick may come late, after the game has been
// held up or the server's clock was set forward, so a gift that was counting down at the last tick has reached its
// time too when its second was skipped.
void PetManual::tickTalents() {
    bool hasReached = false;
    std::set<int> counting;
    for (const int color : BagDefine::PetTalentItemQuality) {
        const auto talents = model().getTelantDataByColor(color);
        for (int position = 1; talents && position <= countOf(*talents); ++position) {
            const int giftId = nth(*talents, position).picGiftId;
            const Pet entry = getPetTalentDataById(giftId);
            // Without a positive award time there is no countdown, so the gift neither fires an
            // event nor enters the set.
            if (!entry || entry->getGiftNextAwardTime() <= 0) continue;
            const std::int64_t secondsLeft = entry->getGiftNextAwardTime() - GameData::get().getServerTime();
            if (secondsLeft >= 0) fireGlobalEvent(Event::PetTalentDownTimeRefresh{entry, color, position});
            if (secondsLeft > 0) counting.insert(giftId);
            // A gift with 1 second left at the last tick and -1 now is still in the old set and
            // counts as reached. One found at -1 on the first tick is not, and is ignored.
            hasReached = hasReached || secondsLeft == 0 || (secondsLeft < 0 && _talentsCounting.contains(giftId));
        }
    }
    // A gift at 0 or below is left out of the new set, so the next tick at -1 does not report it a
    // second time.
    _talentsCounting = std::move(counting);
    if (!hasReached) return;
    // Sorting waits until the loop is over because the positions sent with the countdown events
    // are places in these lists. It precedes the refresh so that views read the new order.
    model().sortAllTelantData();
    fireGlobalEvent(Event::PetTalentViewRefresh{});
}
