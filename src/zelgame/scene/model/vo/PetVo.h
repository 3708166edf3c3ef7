// Pets in the scene: those that the server reports, and the figures that the client calls up for a moment.
#pragma once

#include <optional>

#include "zelgame/scene/model/vo/ActorVo.h"

struct PetCfgRow;

/// What the two have in common. A template without a row is logged, and gives 0 for what the row would hold.
class BasePetVo : public ActorVo {
public:
    bool isPetType() const override { return true; }
    virtual bool isDynamicPet() const { return false; }
    double getVolume() const override;

    int getConfigID() const { return _configId; }
    int getPetWeaponType() const;
    int getNormalSkillId() const;
    int getNameOffsetY() const;
    bool isFlyPet() const;

    std::string getName() const override { return _petName; }
    const std::string& getMasterId() const { return _masterId; }
    /// In angle brackets.
    virtual std::string getMasterName() const;
    int getBodyModelId() const override { return _dress; }
    int getColor() const { return _color; }

protected:
    explicit BasePetVo(int configId);

    std::string _petName;
    std::string _masterId;
    std::string _masterName;
    int _dress = 0;
    int _color = 0;

private:
    int _configId;
    Ptr<const PetCfgRow> _config;
};

class PetVo final : public BasePetVo {
public:
    explicit PetVo(const MapPetRecord& record);

    bool isMainPet() const override { return _isMainPet; }
    /// Some maps hide these two for the pets of others.
    std::string getName() const override;
    std::string getMasterName() const override;
    void setPetName(const std::string& name) { change<ObjectEvent::PetNameChange>(_petName, name); }

    void setDressId(int modelId) { change<ObjectEvent::DressIDChange>(_dress, modelId); }
    /// The avatar picture that goes with its body.
    std::optional<int> getDressHead() const;
    int getWeaponModelId() const { return _weapon; }
    int getRideModelId() const { return _ride; }
    int getWingModelId() const { return _wing; }

    int getLevel() const override { return _level; }
    void setLevel(int level) { change<ObjectEvent::LevelChange>(_level, level); }
    std::int64_t getFight() const { return _fight; }
    void setPetFight(std::int64_t fight) { change<ObjectEvent::PetFightChange>(_fight, fight); }
    int getZhuanshenLv() const { return _zhuanshenLv; }
    void setZhuanshenLv(int count) { change<ObjectEvent::PetZhuanshenChange>(_zhuanshenLv, count); }
    int getAwakenLv() const { return _awakenLv; }
    void setAwakenLv(int level) { change<ObjectEvent::PetAwakenChange>(_awakenLv, level); }
    int getAwakenStep() const;
    int getGodStep() const { return _godStep; }
    void setGodStep(int step) { change<ObjectEvent::PetGodStepChange>(_godStep, step); }
    int getMasterServerId() const { return _masterServerId; }

private:
    bool _isMainPet;
    int _weapon;
    int _ride;
    int _wing;
    int _level;
    std::int64_t _fight;
    int _zhuanshenLv;
    int _awakenLv;
    int _godStep;
    int _masterServerId;
};

struct DynamicPetRecord {
    std::string dynamic_id{};
    std::string id{};
    engine::Vec2 position{};
    int pet_tid = 0;
    std::string player_id{};
    std::string player_name{};
    int dress = 0;
    std::string pet_name{};
    int color = 0;
    /// Starts drawn above everything else.
    bool initTopMost = false;
};

class DynamicPetVo final : public BasePetVo {
public:
    explicit DynamicPetVo(const DynamicPetRecord& record);

    bool isDynamicPet() const override { return true; }
    const std::string& getDynamicStrId() const { return _dynamicStrId; }
    bool isInitTopMost() const { return _initTopMost; }

private:
    std::string _dynamicStrId;
    bool _initTopMost;
};
