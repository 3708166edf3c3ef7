// A fighting pet: its template is a row of `pet_cfg`, and the report gives its name, body and quality.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"

struct PetCfgRow;

class PFPetVo : public PFBaseVo {
public:
    explicit PFPetVo(PetFightConst::CampType camp = PetFightConst::CampType::Attacker) : PFBaseVo(camp) {}
    /// A standing figure of a window, from a template and a body.
    PFPetVo(int petTid, int dress);

    int getQuality() const override { return _quality; }
    int getWeaponType() const override;
    bool isCanFly() const override;
    bool hasConfig() const override { return static_cast<bool>(_config); }

private:
    void loadConfig() override;
    void takeLook(const BattleMember& member) override;

    Ptr<const PetCfgRow> _config;
    int _quality = 0;
};
