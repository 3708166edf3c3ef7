// Turns what the server reports of the map into changes of the scene model and the scene view.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/MapProtocol.h"

class SceneModel;

// Each handler takes one packet type and passes its content on. Nothing is remembered from one
// packet to the next apart from a relive that waits in _delays, so a new handler that puts off its
// work should tie it to that owner too.
class MapPackets : public Topic<MapPackets, SceneModel> {
public:
    // Cancels the relives that are still waiting.
    void backLogin() override;

    // Moves and places.
    void onSCMapPlayermove(const SC_MAP_PLAYERMOVE& packet);
    void onSCMapPetmove(const SC_MAP_PETMOVE& packet);
    void onSCMapMonstermove(const SC_MAP_MONSTERMOVE& packet);
    // Treats its entries one after another, just as onSCMapMonstermove treats its single one.
    void onSCMapMonstermovelist(const SC_MAP_MONSTERMOVELIST& packet);
    void onSCMapFlytarget(const SC_MAP_FLYTARGET& packet);
    // The id is looked up among the actors, not among the players alone.
    void onSCMapResetplayerpos(const SC_MAP_RESETPLAYERPOS& packet);
    // Does more for the main pet than for others: it is forced to idle, and an event asks for its
    // effect.
    void onSCMapResetpetpos(const SC_MAP_RESETPETPOS& packet);
    // Like a reset of the position, with an arrival effect at the new point if the actor is known.
    void onSCPlayerTransfer(const SC_PLAYER_TRANSFER& packet);
    // Relives at once or after the arrival effect, depending on relive_kind.
    void onSCMapPlayerRelive(const SC_MAP_PLAYER_RELIVE& packet);

    // What comes into view and goes.
    void onSCMapSeeplayer(const SC_MAP_SEEPLAYER& packet);
    void onSCMapSeeplayerlist(const SC_MAP_SEEPLAYERLIST& packet);
    void onSCMapRemoveplayer(const SC_MAP_REMOVEPLAYER& packet);
    void onSCMapRemoveplayerlist(const SC_MAP_REMOVEPLAYERLIST& packet);
    void onSCMapSeemonster(const SC_MAP_SEEMONSTER& packet);
    void onSCMapSeemonsterlist(const SC_MAP_SEEMONSTERLIST& packet);
    void onSCMapRemovemonster(const SC_MAP_REMOVEMONSTER& packet);
    void onSCMapRemovemonsterlist(const SC_MAP_REMOVEMONSTERLIST& packet);
    void onSCMapSeepet(const SC_MAP_SEEPET& packet);
    void onSCMapSeepetlist(const SC_MAP_SEEPETLIST& packet);
    void onSCMapRemovepet(const SC_MAP_REMOVEPET& packet);
    void onSCMapRemovepetlist(const SC_MAP_REMOVEPETLIST& packet);
    void onSCMapSeetile(const SC_MAP_SEETILE& packet);
    void onSCMapRemovetile(const SC_MAP_REMOVETILE& packet);
    void onSCMapSeedrop(const SC_MAP_SEEDROP& packet);
    void onSCMapDeletedrop(const SC_MAP_DELETEDROP& packet);

    // Changes of an actor.
    void onSCMapUpdateattr(const SC_MAP_UPDATEATTR& packet);
    void onSCMapUpdateattrString(const SC_MAP_UPDATEATTR_STRING& packet);
    void onSCMapUpdate64Attr(const SC_MAP_UPDATE64_ATTR& packet);
    void onSCMapUpdateListAttr(const SC_MAP_UPDATE_LIST_ATTR& packet);
    // Carries plain numbers instead of an attribute list, and is turned into one.
    void onSCMonsterUpdateHp(const SC_MONSTER_UPDATE_HP& packet);
    void onSCMapMonsterchangemodel(const SC_MAP_MONSTERCHANGEMODEL& packet);

    // Places for auto-battle and the radar.
    void onSCMapAddMonsterpoint(const SC_MAP_ADD_MONSTERPOINT& packet);
    void onSCMapRmMonsterpoint(const SC_MAP_RM_MONSTERPOINT& packet);
    void onSCAllPlayerPos(const SC_ALL_PLAYER_POS& packet);
    void onSCInitAllBuffMonPos(const SC_INIT_ALL_BUFF_MON_POS& packet);
    void onSCAllBuffMonPos(const SC_ALL_BUFF_MON_POS& packet);

    // The client needs nothing of these.
    void onSCMapEnter(const SC_MAP_ENTER&) {}
    void onSCMapJumpstop(const SC_MAP_JUMPSTOP&) {}
    void onSCMapSeecollect(const SC_MAP_SEECOLLECT&) {}
    void onSCMapDelcollect(const SC_MAP_DELCOLLECT&) {}

private:
    // Owns the callbacks given to the timer manager; dropping them keeps a late one from running.
    Owner _delays;
};
