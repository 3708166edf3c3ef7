// An actor that is drawn as a player is: body, hair, weapon, wings, mount and name plate. Players and robots are.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"

class PlayerFigure;

class HeroSo : public ActorSo {
public:
    using ActorSo::ActorSo;

    void init() override;
    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    void onTouch(const Event::TouchEvent& event) override;

    engine::Rect getLocalBoundingBox() const override;
    void updateCheckRect() override;
    void updateRenderPartPositionByMount(const MountPlacement& placement) override;

    /// Shows the newest title, unless the map or the player's settings forbid it.
    void onTitleChange();
    virtual void updateTitleRenderObject() = 0;
    /// Also chooses the bar's colour.
    virtual void updateHpBar() = 0;

    // Each of these makes its parts match the looks: it builds, replaces or removes them.
    void createBodyRenderObject();
    void updateRideRenderObject();
    void updateWingRenderObject();
    void updateWeaponRenderObject();
    void updateHairRenderObject();
    void createSwordLightRenderObject();

protected:
    virtual const PlayerFigure& getLooks() const = 0;
    virtual bool checkCanTouchCondition() const { return true; }
    virtual bool areWingsShown() const { return true; }
    /// A part has changed from its stand-in to its own model.
    virtual void onPartDownloaded() {}

    /// Builds all parts on a new render object.
    void createFigure();
    /// Puts a model into the weapon's place; 0 empties it.
    void showInHand(int modelId);

private:
    void checkTitleVisible();
    void onDownloadRideComplete();
};
