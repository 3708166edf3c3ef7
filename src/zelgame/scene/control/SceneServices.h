// What features ask the scene controller to show, hide or add in the world.
#pragma once

#include <string>

#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/view/SceneEffects.h"

class DynamicNPCSo;
class DynamicPetSo;
class NpcSo;

/// A pet that only this client shows.
struct DynamicPetLook {
    std::string petId{};
    int petTid = 0;
    std::string ownerId{};
    std::string ownerName{};
    int dress = 0;
    std::string petName{};
    int color = 0;
    /// Drawn above the windows.
    bool isTopMost = false;
};

class SceneServices {
public:
    /// The world is not drawn behind a full-screen window.
    void refreshSceneLayerVisibleByUI();
    void hideSceneLayer();
    void showSceneLayer();
    void setSceneEnableTouch(bool enabled);
    /// Also holds for monsters that come later, on any map.
    void showAllMonsters(bool visible);

    void updateMainPlayerTitleRo();
    /// In the free-for-all nobody's guild, title or look tells who it is.
    void updatePlayerFigureInPeakCompetitionAllPKMode();
    void updatePetFigureInPeakCompetitionAllPKMode();

    void linkTwoActor(const std::string& startActorId, const std::string& endActorId, int effectId);
    void removeLink(const std::string& startActorId, const std::string& endActorId, int effectId);
    Shared<EffectAnimationRo> showSceneEffectAnimation(int effectId, engine::Vec2 point, bool isInFront = false,
                                                       SceneEffectPlay play = {});
    Shared<EffectAnimationRo> showTopMostSceneEffect(int effectId, engine::Vec2 point, SceneEffectPlay play = {});
    void showChangeMapCucurbitEffect(int effectId, engine::Vec2 point, Callback<> onEnd = {}, bool autoDestroy = false);
    /// The flash of a player who is carried to a place.
    void showArrivalEffect(engine::Vec2 point, double delay);
    /// The map's name, across the screen.
    void showEnterSceneLabelEffect(int mapId);

    Ptr<NpcSo> setNpcChoosed(int npcId, bool say);

    // Actors of a story. A name text id of 0 is no name.
    Ptr<DynamicNPCSo> createDynamicNpcE(const std::string& id, int effectId, engine::Vec2 point, int nameTextId,
                                        Directions direction);
    Ptr<DynamicNPCSo> createDynamicNpcM(const std::string& id, int modelId, engine::Vec2 point, int nameTextId,
                                        Directions direction);
    Ptr<DynamicNPCSo> getDynamicNpc(const std::string& id) const;
    void removeDynamicNpc(const std::string& id);
    void removeAllDynamicNpc();
    Ptr<DynamicPetSo> createDynamicPet(const std::string& id, engine::Vec2 point, const DynamicPetLook& look);
    void removeDynamicPet(const std::string& id);
    void removeAllDynamicPet();

private:
    Owner _delays;
    Shared<EffectAnimationRo> _labelEffect;
};
