// The pets that a character owns, and the one of them that is out in the world.
#pragma once

#include <optional>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

struct ItemDataRow;
struct PetCfgRow;

namespace dev {

class Pets : public Topic {
public:
    explicit Pets(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;

    /// Gives a pet of a template of pet_cfg; a character's first goes out at once. False for an unknown template, and
    /// when the character has all the pets that it may own.
    bool grant(Session& session, int tid);
    /// The character has all the pets that it may own, and takes no other until one goes.
    static bool isRosterFull(Session& session);
    static bool owns(Character& character, int tid);
    /// Enters the template in the manual; false when it is there already or the table lacks it.
    static bool collect(Session& session, int tid);
    /// Works its attributes and fights out anew for the level, from its template.
    static void grow(PetRecord& pet, int level);

    /// The pet that fights beside its master; empty when none is out.
    static Ptr<PetRecord> fighting(Session& session);

    /// Calls back the one that is out; without a pet, that is all.
    void sendOut(Session& session, Ptr<PetRecord> pet);
    /// Shows the one that is out as it now is, in the world and to its master: after its name or look has changed.
    void showFighter(Session& session);

    Signal<Session&, int /*tid*/> petGained;

private:
    void onSendOut(Session& session, const CS_PET_BATTLE& request);
    void onCallBack(Session& session, const CS_PET_BATTLE_BREAK& request);
    void onFetch(Session& session, const CS_FETCH_PET& request);
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    /// Why the manual may not hand out the kind: it is unknown or collected, or its condition is not met.
    static std::optional<int> fetchRefusal(Session& session, int tid);
    /// Whether the kind's condition in the manual is met, as its progress of 100 shows it.
    static bool isUnlocked(Character& character, const PetCfgRow& row);
    /// A kind of the story that another road gives, never the manual.
    static bool isGivenElsewhere(const PetCfgRow& row);

    PetRecord makePet(Character& character, const PetCfgRow& row);
    static void sendLists(Session& session);
};

}  // namespace dev
