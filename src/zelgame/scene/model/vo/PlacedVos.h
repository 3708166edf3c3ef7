// The things that a scene's row places in it: NPCs, exits, jump points and effects.
#pragma once

#include "core/utils/Directions.h"
#include "schema/scene.h"
#include "zelgame/scene/model/vo/ObjectVo.h"

/// Such a thing has no id of its own and goes by its entry's.
template <class Entry>
class PlacedVo : public ObjectVo {
public:
    // This and getObjId() give the same number. The string from getId() stays empty for placed
    // things.
    int getConfigId() const { return _config->id; }
    int getObjId() const { return _config->id; }
    Ptr<const Entry> getConfig() const { return _config; }

protected:
    // The entry is referred to and not copied, so the scene's row must outlive the object. The
    // position is set first because the grid entry is made from it.
    PlacedVo(const Entry& entry, engine::Vec2 position, ObjectType kind) : _config(&entry) {
        setPosition(position);
        registerToAoi(kind);
    }

private:
    Ptr<const Entry> _config;
};

class NPCVo final : public PlacedVo<SceneNpc> {
public:
    // The offset is taken off the row's y: 300 with an offset of 20 puts the NPC at 280. Use
    // getPosition() for where it stands, as getConfig() still has 300. The other placed things
    // below do the same.
    NPCVo(const SceneNpc& entry, int gridOffsetY)
        : PlacedVo(entry, {entry.pos_x, entry.pos_y - gridOffsetY}, ObjectType::Npc) {}

    std::string getName() const override { return getConfig()->name; }
    int getDialogID() const { return getConfig()->dialogid; }
    // The number is cast without a range check, so the row must hold a valid direction.
    Directions getInitDir() const { return static_cast<Directions>(getConfig()->dir); }
    bool getNeedFadeIn() const { return getConfig()->is_fadein == 1; }

    /// Its task mark.
    int getStatus() const { return _status; }
    // Nothing is sent when the mark stays the same.
    void setStatus(int status) { change<ObjectEvent::NPCStatusChange>(_status, status); }
    bool getIsVisible() const { return _isVisible; }
    // Shares its event with setStatus(), so one listener can refresh both.
    void setIsVisible(bool isVisible) { change<ObjectEvent::NPCStatusChange>(_isVisible, isVisible); }
    // The text is not stored: a listener added later misses it, and the same text twice is sent
    // twice.
    void setTalk(const std::string& text) { dispatchEvent(ObjectEvent::NPCTalk{text}); }

private:
    int _status = 0;
    bool _isVisible = true;
};

class ExitVo final : public PlacedVo<SceneExit> {
public:
    ExitVo(const SceneExit& entry, int gridOffsetY)
        : PlacedVo(entry, {entry.posx, entry.posy - gridOffsetY}, ObjectType::Exit) {}

    std::string getName() const override { return getConfig()->title; }
};

// Holds two places: the position it stands at, shifted by the offset, and the target, which is not
// shifted.
class JumpPointVo final : public PlacedVo<SceneJumpPoint> {
public:
    JumpPointVo(const SceneJumpPoint& entry, int gridOffsetY)
        : PlacedVo(entry, {entry.posx, entry.posy - gridOffsetY}, ObjectType::JumpPoint) {}

    /// As the row has it, without the grid's offset.
    engine::Vec2 getTargetPos() const { return {getConfig()->tx, getConfig()->ty}; }
    /// In grid cells.
    int getRadius() const { return getConfig()->radius; }
    bool getIsShow() const { return getConfig()->is_see == 1; }
};

// Carries no name, so getName() gives the empty default.
class SceneEffectVo final : public PlacedVo<SceneEffectEntry> {
public:
    SceneEffectVo(const SceneEffectEntry& entry, int gridOffsetY)
        : PlacedVo(entry, {entry.posx, entry.posy - gridOffsetY}, ObjectType::SceneEffect) {}

    int getEffectID() const { return getConfig()->effid; }
    int getEffectLayer() const { return getConfig()->eff_layer; }
};
