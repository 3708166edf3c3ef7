// The skill manual: how many copies of each companion's own skill the character has collected, and the rewards for
// them that it has claimed.
#pragma once

#include "devserver/server/Server.h"

struct CS_SINGLE_SKILL_COLLECT;
struct CS_SKILL_COLLECT;

namespace dev {

/// Each companion gained adds a copy of its template's own skill.
class PetSkillBook : public Topic {
public:
    explicit PetSkillBook(Server& server);

    void onEntry(Session& session) override { sendBook(session); }
    void onResume(Session& session) override { sendBook(session); }

    void addCopies(Session& session, int skillId, int count);
    /// The copies of a skill that the character has collected.
    static int copiesOf(Character& character, int skillId);

private:
    void onPetGained(Session& session, int tid);
    void onSingleClaim(Session& session, const CS_SINGLE_SKILL_COLLECT& request);
    void onTierClaim(Session& session, const CS_SKILL_COLLECT& request);
    void sendBook(Session& session);
    void giveAward(Session& session, int awardId);
};

}  // namespace dev
