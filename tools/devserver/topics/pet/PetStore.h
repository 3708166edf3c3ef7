// What the server keeps of a character's pets beyond their records: the xinfa depot, the medals, and the lookups and
// updates that the pet topics share. Every lookup is of the sender's own things.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetStore : public Topic {
public:
    explicit PetStore(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;

    static std::vector<PetRecord>& petsOf(Character& character);
    static std::vector<PetRecord>& petsOf(Session& session) { return petsOf(*session.character); }
    /// The sender's pet of that id; empty, and logged, when the sender holds none.
    static Ptr<PetRecord> ownPet(Session& session, const std::string& petId);
    static std::int64_t attributeOf(const PetRecord& pet, int type) { return valueOf(pet.attr_list, type); }
    /// The value of that attribute among these, 0 when they hold none.
    static std::int64_t valueOf(const std::vector<AttrUpdateEntry>& values, int type);
    /// What a pet's template gives, grown by its aptitude to its level, with its awakening, reincarnation and spell
    /// array's state, the power of what it wears, and what is `given` it besides.
    static std::vector<AttrUpdateEntry> grownAttributes(const PetRecord& pet, const std::vector<AttrEntry>& given = {});
    /// The same with what the character gives the pet (`characterGains`).
    static std::vector<AttrUpdateEntry> grownAttributes(Session& session, const PetRecord& pet);
    /// What the character gives the pet: its god form's gains so far, the awakening achievement's to a fighting or
    /// fitted pet, the stars' battle attributes to the fighting pet and their combination bonuses to a fitted one, and
    /// the medals of the pet's place and the savvy level of its slot.
    static std::vector<AttrEntry> characterGains(Character& character, const PetRecord& pet);
    /// Works out every pet's figures again and tells the client of those that changed, after a change of what the
    /// character gives them or of which pets fight and are fitted, which the awakening achievement follows; then the
    /// character's own, which the achievement and the fitted pets' shares are part of.
    void refreshGiven(Session& session);
    /// What the pet's talents at their levels give the player whom the pet is fitted to.
    static std::vector<AttrEntry> talentGainsToPlayer(const PetRecord& pet);
    /// What the pet's talents at their levels add to its own figures when it fights in a turn-based battle.
    static std::vector<AttrEntry> talentGainsInBattle(const PetRecord& pet);
    /// Stores the values in the pet's record and tells the client; reason 8 has the client show the differences.
    void updateAttrs(Session& session, PetRecord& pet, const std::vector<AttrUpdateEntry>& values, int reason = 0);

    /// Gives back what a pet that leaves the roster wore: every piece of its equipment of each kind to the bag as it
    /// was worn, and its xinfa to the depot; and takes it out of the formations, the dreamland's too.
    void handBackBelongings(Session& session, const PetRecord& pet);
    /// The pieces that `handBackBelongings` puts into the bag, as a list of what comes back.
    static std::vector<RewardRecord> wornPiecesOf(const PetRecord& pet);
    /// Why what `handBackBelongings` gives back would not fit, each piece in a cell of its own and each xinfa in the
    /// depot: the text that tells the player which is full; nothing when both have room.
    static std::optional<int> lackOfRoomFor(Session& session, const PetRecord& pet);

    /// One record per xinfa and level.
    static std::vector<DepotSkillRecord>& depotOf(Character& character);
    static int depotCount(Session& session, int xinfaId, int level);
    /// The copies of all records together, which the depot's capacity limits.
    static int depotSize(Session& session);
    /// Adds copies, or takes them for a negative count, and tells the client; false, and nothing changes, when
    /// fewer are held than are taken.
    static bool changeDepot(Session& session, int xinfaId, int level, int count);

    /// Every medal that the character's places wear.
    static std::vector<MedalRecord>& medalsOf(Character& character);
    static Ptr<MedalRecord> findMedal(Session& session, int medalId);

private:
    void onDepotAsked(Session& session, const CS_PET_SKILL_WAREHOUSE&);
};

}  // namespace dev
