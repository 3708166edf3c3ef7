// The account's star pulse: each star's level, unlocked with its material once the star before it is high enough and
// raised level by level to its limit, with the fight values and totals that the levels give.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"
#include "protocol/StarPulseProtocol.h"

namespace dev {

enum class MadeUp;
struct Strength;

class StarPulse : public Topic {
public:
    explicit StarPulse(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// What the stars at their levels give a pet: their battle attributes to the fighting pet, and to a fitted pet the
    /// combination bonuses of its slot and of every slot.
    static std::vector<AttrEntry> gainsOf(Character& character, const PetRecord& pet);

private:
    void onUnlock(Session& session, const CS_UNLOCK_STAR_PULSE& request);
    void onLevelUp(Session& session, const CS_UP_STAR_PULSE_LV& request);
    void onPreview(Session& session, const CS_PREVIEW_STAR_PULSE_FIGHT& request);
    void onTotals(Session& session, const CS_SHOW_STAR_PULSE_ATTR& request);
    /// Takes the material, buying what is missing through the shop when asked; anything but `Taken` takes nothing.
    MadeUp pay(Session& session, int tid, std::int64_t needed, bool autoBuy);
    static int refusalOf(MadeUp result);
    static std::int64_t fightAt(int starId, int level);
    /// The common attributes of every star at its level are the character's.
    void addBonuses(Character& character, Strength& strength);
};

}  // namespace dev
