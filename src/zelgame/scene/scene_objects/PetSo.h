// A pet in the scene. Those of other players move and attack as the server reports.
#pragma once

#include "zelgame/scene/scene_objects/BasePetSo.h"

class PetVo;

class PetSo : public BasePetSo {
public:
    explicit PetSo(Shared<PetVo> vo);

    void init() override;
    Ptr<PetVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void onTouch(const Event::TouchEvent& event) override;
    void refreshVisible() override;
    /// Also chooses the bar's colour, which is that of the master's.
    void updateHpBar();
    bool isFlyPet() const override;

protected:
    virtual void onHpChange();
    virtual void onUpdatePetGodStep();

private:
    void registerEvents();
    void createTitleRenderObject();
    void onUpdatePetName();
    void onShieldChange();
    void onDressIDChange();

    TimerId _recolorTimer = 0;
};
