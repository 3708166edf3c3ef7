// What a companion is, whoever holds it: its row of `pet_cfg`, and the state of the gift that collecting it brings.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Owner.h"
#include "schema/pet_cfg.h"

struct PetGiftInfo;

class PetKind {
public:
    /// Its template.
    int getType() const { return _config->id; }
    Ptr<const PetCfgRow> getConfigData() const { return _config; }
    const std::string& getPetOriginalName() const { return _config->name; }
    bool isTop4Pet() const;

    int getManualTabType() const { return _config->show_type; }
    int getSort() const { return _config->sort; }
    std::optional<int> getSelfSkill() const;
    const std::string& getManualDes() const { return _config->map_tips; }
    const std::string& getManualTitle() const { return _config->title; }
    const std::string& getManualGetWay() const { return _config->map_description; }
    const std::string& getManualHaveGetDetail() const { return _config->map_description2; }
    /// A PetConst::PetManualTaskType.
    int getManualActiveCondition() const { return _config->map_condition; }
    int getManualActiveValue() const { return _config->map_value; }

    /// Has Event::PetGiftAwardGet fired when a timed award comes due.
    void setGiftInfo(const PetGiftInfo& gift);
    /// Stops waiting for the award.
    void destroy() { _giftTimer.dropCallbacks(); }
    std::optional<int> getGiftSkillId() const;
    /// A PetConst::GiftEffectType.
    std::optional<int> getSkillAwardType() const;
    int getGiftLevel() const { return _giftLevel; }
    int getGiftMaxLevel() const;
    bool getGiftIsActive() const { return _isGiftActive; }
    std::int64_t getGiftNextAwardTime() const { return _giftNextAwardTime; }
    std::int64_t getGiftTotolTime() const { return _giftTotolTime; }
    int getGiftFetchTimes() const { return _giftFetchTimes; }
    bool getGiftAwardIsCanGet() const;

    /// Of a kind that is collected in the manual.
    int isAwaken = 0;

protected:
    /// Throws for a template without a row.
    void setType(int type);

private:
    bool hasTimedAward() const;
    void checkAwardTime();

    Ptr<const PetCfgRow> _config;
    std::optional<int> _giftId;
    int _giftLevel = 1;
    bool _isGiftActive = false;
    std::int64_t _giftNextAwardTime = 0;
    std::int64_t _giftTotolTime = 0;
    int _giftFetchTimes = 1;
    Owner _giftTimer;
};
