// A player in the map or in a window: keeps the figure in step with its value object, and rides or walks.
#pragma once

#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/scene_objects/HeroSo.h"
#include "zelgame/scene/scene_objects/PlayerNamePlate.h"

class PetSo;
class PlayerVo;

class PlayerSo : public HeroSo {
public:
    explicit PlayerSo(Shared<PlayerVo> vo);

    void init() override;
    void update(double dt) override;
    Ptr<PlayerVo> getVo() const;
    /// Empty without a pet in the scene.
    Ptr<PetSo> getPetSo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void triggerStateCreateRo() override;
    void triggerStateDestroyRo() override;
    void refreshVisible() override;
    void updateTitleRenderObject() override;
    void updateHpBar() override;
    void updatePetHpBar() const;
    /// Also for when the main player's camp has changed.
    void onCampChange();
    /// Faces the way that the map asks for at the player's place, if it does.
    void initDirState();

    // Riding.

    Ptr<MountStatesComponent> getMountStates() const override { return _mountStates; }
    MountStates getPreMountStatesConsts() const { return _mountStates->getPreStateID(); }
    bool getHasRide() const override;
    bool isFlyHorse() const override;
    double getCurHorseActionTotalTime() const override;
    void updateRoPostionByJumpState() override;
    void setHorseOpacity(int opacity) override;
    void checkChangeSwordLight() override;

    // Fighting.

    std::optional<double> getAttackForwardSpeed() const override;
    bool getIsInCrazyBuff() const override;
    engine::Vec2 getCurFirePoint() const override;

    /// Changes to the tank of the territory war, or back.
    virtual void updateTank(bool animate);
    /// Has every part follow the models that the value object gives now.
    void rebuildFigure();

protected:
    void initStates() override;
    const PlayerFigure& getLooks() const override;
    bool checkCanTouchCondition() const override;
    bool areWingsShown() const override;
    void onPartDownloaded() override;

private:
    void registerEvents();
    void onHpChange();
    void onRideChange();
    void onWingChange();
    void onArmsChange();
    void onDressIDChange();
    void onChangeFigureChange();
    void updateConvoyPet();
    void updateConvoyPetOffset();
    void onCampChanged();
    /// In the territory war a player's camp decides his mount, wings and facing.
    bool isInWarLooks() const;
    void faceAsWarCamp();

    std::unique_ptr<MountStatesComponent> _mountStates = std::make_unique<MountStatesComponent>(*this);
    PlayerNamePlate _namePlate{*this};
};
