// The packets about the main player as a whole: they end the entry into the game and keep its record current.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"

// Declarations are enough here because the handlers take their packets by reference; a file that
// reads a packet's fields needs the protocol header.
struct SC_PET_DRUG_BAG;
struct SC_PLAYER_ADDBUFF;
struct SC_PLAYER_BASEDATA;
struct SC_PLAYER_BUFFDATA;
struct SC_PLAYER_DEAD;
struct SC_PLAYER_DRUG_BAG;
struct SC_PLAYER_ENDDATA;
struct SC_PLAYER_EXP;
struct SC_PLAYER_LEVELUP;
struct SC_PLAYER_RELIVE;
struct SC_PLAYER_REMOVEBUFF;
struct SC_PLAYER_RENAME_CD;
struct SC_PLAYER_RENAME_RESULT;
struct SC_PLAYER_UPDATE64_ATTR;
struct SC_PLAYER_UPDATEATTR;
struct SC_PLAYER_UPDATEBUFF;
struct SC_PLAYER_UPDATE_STRING_ATTR;
struct SC_SYSTEM_RESET;

// The handlers store a change in `MainPlayData` before they inform the scene or listeners, and new
// ones should keep that order.
class GlobalController : public Controller<GlobalController> {
public:
    void init() override;
    void backLogin() override;
    void onSCError(int packetId, const std::vector<std::string>& args) override;

    /// Asks for another player's menu.
    void sendUpdateHelperInfo(const std::string& playerId);
    void reqPetAwakenLv(const std::string& playerId, const std::string& petId);
    // With `autoBuy` the request carries 1, otherwise 0. A refusal comes back through `onSCError`.
    void requireFlyupUpgrade(int pointId, bool autoBuy);
    void requireFlyupBreak();

    void onSCPlayerBasedata(const SC_PLAYER_BASEDATA& packet);
    // Ends the login's waiting and starts the game, possibly after a download.
    void onSCPlayerEnddata(const SC_PLAYER_ENDDATA& packet);
    void onSCSystemReset(const SC_SYSTEM_RESET& packet);
    void onSCPlayerUpdateattr(const SC_PLAYER_UPDATEATTR& packet);
    void onSCPlayerUpdateStringAttr(const SC_PLAYER_UPDATE_STRING_ATTR& packet);
    void onSCPlayerUpdate64Attr(const SC_PLAYER_UPDATE64_ATTR& packet);
    void onSCPlayerExp(const SC_PLAYER_EXP& packet);
    void onSCPlayerLevelup(const SC_PLAYER_LEVELUP& packet);
    void onSCPlayerBuffdata(const SC_PLAYER_BUFFDATA& packet);
    void onSCPlayerAddbuff(const SC_PLAYER_ADDBUFF& packet);
    void onSCPlayerUpdatebuff(const SC_PLAYER_UPDATEBUFF& packet);
    void onSCPlayerRemovebuff(const SC_PLAYER_REMOVEBUFF& packet);
    // In a dungeon for one player it changes the health and nothing else.
    void onSCPlayerDead(const SC_PLAYER_DEAD& packet);
    void onSCPlayerRelive(const SC_PLAYER_RELIVE& packet);
    void onSCPlayerDrugBag(const SC_PLAYER_DRUG_BAG& packet);
    void onSCPetDrugBag(const SC_PET_DRUG_BAG& packet);
    void onSCPlayerRenameResult(const SC_PLAYER_RENAME_RESULT& packet);
    void onSCPlayerRenameCd(const SC_PLAYER_RENAME_CD& packet);

private:
    // Announces the start and then calls `completeEntry`, directly on a relogin and after a short
    // delay on a fresh entry.
    void startGame();
    // `isRelogin` is true when the entry resumes a lost connection; it is handed on to the
    // listeners.
    void completeEntry(bool isRelogin);

    /// Owns the delayed steps that must not outlast the player's stay in the game.
    Owner _whileInGame;
};
