// The gems in the holes of the worn slots: inlaying, taking off and raising them, what they add to the player's
// strength, and the gems that monsters drop.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PropsProtocol.h"

namespace dev {

struct Strength;
struct Actor;

class Gems : public Topic {
public:
    explicit Gems(Server& server);

    void onEntry(Session& session) override;

private:
    void onPutOn(Session& session, const CS_GEM_STONE_PUT_ON& request);
    void onPutOff(Session& session, const CS_GEM_STONE_PUT_OFF& request);
    void onLevelUp(Session& session, const CS_GEM_STONE_LV_UP& request);
    void onKilled(Session& session, Actor& monster);
    void addGmCommands();

    /// Inlays into the hole of the gem's type, handing the old one back; false when the hole is shut.
    bool inlay(Session& session, int position, int tid);
    /// Raises the gem at the hole by one level with gems of the bag; false when they do not reach.
    bool raise(Session& session, int position, int hole);
    void sendInfo(Session& session);
    static GemPositionRecord& positionOf(Character& character, int position);
    static bool isHoleOpen(Character& character, int position, int hole);
    static void addBonuses(Character& character, Strength& strength);
};

}  // namespace dev
