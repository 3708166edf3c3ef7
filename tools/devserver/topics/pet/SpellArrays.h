// The pets' spell arrays: each raise takes its material and moves the pet to the next state of the array.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class SpellArrays : public Topic {
public:
    explicit SpellArrays(Server& server);

    /// The spell materials, enough to raise a pet through several breaks.
    void giveKit(Session& session);
    /// What the pet's array gives it in the state it has reached.
    static std::vector<AttrEntry> gainsOf(const PetRecord& pet);

private:
    void onRaise(Session& session, const CS_SPELL_ARRAY_UP_LV& request);
};

}  // namespace dev
