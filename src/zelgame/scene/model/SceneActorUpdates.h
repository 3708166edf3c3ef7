// Routes the server's reports of buffs, attributes and hurts to the actors that they concern.
#pragma once

#include "zelgame/scene/model/SceneRegistry.h"

/// A report about an actor that is not in the scene is dropped.
class SceneActorUpdates : public SceneRegistry {
public:
    // Of every actor but the main player.
    void addBuff(const BuffRecord& record);
    void updateBuff(const BuffRecord& record);
    void removeBuff(int buffId, const std::string& actorId);

    void initMainPlayerBuff(const std::vector<BuffRecord>& records);
    void addMainPlayerBuff(const BuffRecord& record);
    void updateMainPlayerBuff(const BuffRecord& record);
    void removeMainPlayerBuff(int buffId);

    /// An attribute that this kind of actor does not have changes nothing.
    void updateActorProperty(ActorVo& actor, const AttrUpdateEntry& entry);
    void updateActorPropertyList(const std::string& actorId, const std::vector<AttrUpdateEntry>& list);
    void updateMainPlayerPropertyList(const std::vector<AttrUpdateEntry>& list);
    void updateActorHpBySeeHurt(const std::string& actorId, const std::vector<HurtEntry>& hurts);
    void updatePlayerGuildInfo(const std::string& playerId, const std::string& guildId, const std::string& guildName,
                               int guildPosition);

private:
    Shared<ActorVo> getOtherActor(const std::string& id) const;
    void changeFigure(PlayerVo& player, int figureId);
};
