// A fighting monster of a stage: its `monster` row gives its name and body.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"

struct MonsterRow;

class PFMonsterVo : public PFBaseVo {
public:
    explicit PFMonsterVo(PetFightConst::CampType camp) : PFBaseVo(camp) {}

    bool hasConfig() const override { return static_cast<bool>(_config); }

private:
    void loadConfig() override;

    Ptr<const MonsterRow> _config;
};
