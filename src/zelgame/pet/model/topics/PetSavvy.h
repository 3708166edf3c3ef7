// The savvy of the fit slots, which is raised by levels and steps and stays with the slot.
#pragma once

#include <map>
#include <optional>

#include "protocol/PetRecords.h"
#include "schema/pet_growth.h"
#include "zelgame/pet/model/topics/PetTopic.h"

struct PetAptitudeVo : SavvyRecord {
    // The intimacy and the fight power of the record before; 0 for the first.
    std::int64_t value_1 = 0;
    std::int64_t value_2 = 0;
};

struct SavvyMultiplier {
    enum Kind { None = 0, Intimacy = 1, Skill = 2, Xinfa = 3, Star = 4, Suit = 5 };

    Kind type = None;
    /// In hundredths of a percent.
    int value = 0;
};

/// A multiplier as the step views list it: its value, whether the step brings it new, and by how much it rises.
struct SavvyMultiplierLine {
    SavvyMultiplier::Kind type = SavvyMultiplier::None;
    int value = 0;
    bool isNew = false;
    int rise = 0;
};

/// What a slot's savvy offers next: a level, a step, or nothing more.
enum class SavvyAction { LevelUp = 0, StepUp = 1, Top = 2 };

/// `pos` is a fit slot.
class PetSavvy : public PetTopic {
public:
    static constexpr int MAX_SAVVY_LEVEL = 120;
    static constexpr int MAX_SAVVY_STEP = 6;

    using PetTopic::PetTopic;

    /// A slot that does not exist is logged and skipped.
    void updatePetAptitudeList(const std::vector<SavvyRecord>& records);
    const std::map<int, PetAptitudeVo>& getPetAptitudeList() const { return _petAptitudeList; }
    Ptr<const PetAptitudeVo> getPetAptitudeVo(int pos) const { return findIn(_petAptitudeList, pos); }
    std::int64_t getTotalIntimacyNum() const;

    static Ptr<const PetSavvyLevelRow> getPetSavvyLvlCfgData(int level);
    static Ptr<const PetSavvyStepRow> getPetSavvyStepCfgData(int step);
    static std::optional<int> getStepNeedLvl(int step);
    static std::int64_t getLvlArrValue(int level, int attrType);
    static std::optional<std::int64_t> getPetSavvyStepConstantValue(int step, int color);
    static std::vector<SavvyMultiplier> getAptitudeAttrMultiList(int step);
    static std::optional<SavvyMultiplier> getAptitudeAttrMultiVo(int step, int kind);
    /// The multipliers of the step after this one, or of the top step itself, that are not 0.
    static std::vector<SavvyMultiplier> getShownMultipliers(int step);
    /// A multiplier of the next step against the same kind at this step: new when this step has none of it.
    static SavvyMultiplierLine compareWithStep(int step, const SavvyMultiplier& next);
    /// The multipliers of a step just taken that are new or larger than at the step before.
    static std::vector<SavvyMultiplierLine> getRaisedMultipliers(int step);
    /// The qualities that the step view lists, from the highest: 6 with god pets, else 5.
    static int getQualityRowCount();
    /// What the step after this one raises, and by how much.
    static SavvyMultiplier getNextStepMulti(int step);

    /// Levels run while the level is below the next step's need; at step 6, or without the next step's row, there is
    /// nothing more.
    static SavvyAction getSavvyAction(const SavvyRecord& record);

    /// The display index of the companion in that slot; 0 for none.
    int getposIndeByPetIndex(int pos) const;
    bool getBagItemIsCanUpLvlNeed(int pos) const;
    bool getBagItemIsCanUpStepNeed(int pos) const;
    /// A slot's red dot: a level-up, or else a step-up.
    bool hasSavvyRedDot(int pos) const { return getBagItemIsCanUpLvlNeed(pos) || getBagItemIsCanUpStepNeed(pos); }
    // The display index of a companion whose slot passes.
    std::optional<int> isCanPetSavvyLv() const;
    std::optional<int> isCanPetSavvyStep() const;
    bool isCanPetSavvyLvAndStep() const;
    /// Shows or hides the two notices.
    void sendNotification() const;

protected:
    void clearSavvy() { _petAptitudeList.clear(); }

private:
    Ptr<const PetAptitudeVo> findFilled(int pos) const;
    std::optional<int> firstPassing(bool (PetSavvy::*passes)(int) const) const;

    std::map<int, PetAptitudeVo> _petAptitudeList;
};
