/*
 * Counts the copies of skills that a character has gathered and pays out two kinds of reward: one
 * for enough copies of a single skill, one for the total over all skills. Copies come in through
 * the petGained signal of Pets or a game master's command, and addCopies sends the whole book
 * after a change. A claim is checked against the counts and the claimed lists, noted, paid and
 * then answered. Claims leave the counts alone, so the same copies serve single rewards and tiers
 * alike.
 */
#include "devserver/topics/pet/PetSkillBook.h"

#include <algorithm>
#include <numeric>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

/// The copies of a skill that its reward needs, where its template does not say.
constexpr int DEFAULT_NEEDED = 7;
/// Skills of this colour and above have no reward.
constexpr int REWARDLESS_COLOR = 6;
constexpr int MANUAL_MATERIALS[] = {2190001, 2190002};
// How many of each manual material the giftitems command gives.
constexpr int MATERIAL_GIFT = 20;

// The kept message is itself the store: what is changed through this reference is what sendBook
// sends.
std::vector<PetSkillCountEntry>& countsOf(Character& character) {
    return character.kept<SC_SINGLE_SKILLNUM>().counts;
}

std::vector<PetSkillCountEntry>& countsOf(Session& session) {
    return countsOf(*session.character);
}

SC_SKILL_COLLECT_STATES& claimsOf(Session& session) {
    return session.character->kept<SC_SKILL_COLLECT_STATES>();
}

// Copies of all skills count together: 7 of one and 3 of another make 10, the figure that the
// tiers are measured by.
int totalOf(Session& session) {
    const auto& counts = countsOf(session);
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const PetSkillCountEntry& entry) { return sum + entry.value; });
}

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

PetSkillBook::PetSkillBook(Server& server) : Topic(server) {
    server.on(this, &PetSkillBook::onSingleClaim);
    server.on(this, &PetSkillBook::onTierClaim);
    server.topic<Pets>().petGained.connect({this, &PetSkillBook::onPetGained});

    Gm& gm = server.topic<Gm>();
    gm.add("美人", "收集技能份数", "skillcopy 3101 7", [this](Session& session, const Gm::Arguments& arguments) {
        addCopies(session, arguments.get(0, 0), arguments.get(1, 1));
    });
    gm.add("美人", "获得天赋升级材料", "giftitems", [this](Session& session, const Gm::Arguments&) {
        for (const int tid : MANUAL_MATERIALS) _server.topic<Bag>().give(session, tid, MATERIAL_GIFT);
    });
}

void PetSkillBook::onPetGained(Session& session, int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    // Only the first of a template's own skills counts, and a template without one adds nothing.
    if (row && !row->self_skill.empty()) addCopies(session, row->self_skill.front(), 1);
}

int PetSkillBook::copiesOf(Character& character, int skillId) {
    const auto& counts = countsOf(character);
    const auto found = std::ranges::find(counts, skillId, &PetSkillCountEntry::key);
    return found == counts.end() ? 0 : found->value;
}

void PetSkillBook::addCopies(Session& session, int skillId, int count) {
    // A skill that the tables do not know, or a count of 0 or less, changes nothing and sends
    // nothing, so counts can't fall through this method.
    if (!ConfigManager::getSkill(skillId) || count <= 0) return;
    auto& counts = countsOf(session);
    const auto found = std::ranges::find(counts, skillId, &PetSkillCountEntry::key);
    if (found == counts.end())
        counts.push_back({skillId, count});
    else
        found->value += count;
    sendBook(session);
}

void PetSkillBook::onSingleClaim(Session& session, const CS_SINGLE_SKILL_COLLECT& request) {
    if (Progress::refusesClosed(session, FuncId::PetSkillManualView, CS_SINGLE_SKILL_COLLECT::ID)) return;
    const auto owner = ConfigManager::getPetCfg(request.tid);
    const auto skill = ConfigManager::getSkill(request.skill_id);
    // The skill must be the first own skill of the named companion, because the copies needed and
    // the award are read from that companion's row. A mismatch gets no answer.
    if (!owner || !skill || owner->self_skill.empty() || owner->self_skill.front() != request.skill_id) return;
    const int needed = owner->need_collect_num > 0 ? owner->need_collect_num : DEFAULT_NEEDED;
    auto& claimed = claimsOf(session).skill_ids;
    // Claims are kept by skill and not by companion, so companions that share an own skill share
    // one reward. A skill whose colour has no reward is answered as if it had been claimed.
    if (skill->color >= REWARDLESS_COLOR || contains(claimed, request.skill_id))
        return session.refuse(CS_SINGLE_SKILL_COLLECT::ID, text::Claimed);
    if (copiesOf(*session.character, request.skill_id) < needed)
        return session.refuse(CS_SINGLE_SKILL_COLLECT::ID, text::AwardNotReached);
    // The list is a reference into the kept record, so the claim is already in the lists that are
    // sent below.
    claimed.push_back(request.skill_id);
    giveAward(session, owner->collect_reward);
    // The claimed lists first: the manual's answer to a claim moves on to what still waits.
    session.send(claimsOf(session));
    session.send(SC_SINGLE_SKILL_COLLECT{request.tid, request.skill_id});
}

void PetSkillBook::onTierClaim(Session& session, const CS_SKILL_COLLECT& request) {
    if (Progress::refusesClosed(session, FuncId::PetSkillManualView, CS_SKILL_COLLECT::ID)) return;
    const auto tier = ConfigManager::getPetSkillCollectRewardCfg(request.reward_id);
    auto& claimed = claimsOf(session).reward_ids;
    if (!tier) return;
    if (contains(claimed, request.reward_id)) return session.refuse(CS_SKILL_COLLECT::ID, text::Claimed);
    // Reaching the tier's value is enough and nothing is spent: a total of 30 opens tiers at 10,
    // 20 and 30 alike.
    if (totalOf(session) < tier->value) return session.refuse(CS_SKILL_COLLECT::ID, text::AwardNotReached);
    claimed.push_back(request.reward_id);
    giveAward(session, tier->award_id);
    session.send(claimsOf(session));
    session.send(SC_SKILL_COLLECT{request.reward_id});
}

void PetSkillBook::giveAward(Session& session, int awardId) {
    _server.topic<Bag>().giveAward(session, awardId, BagDefine::SourceType::COLLECT);
}

void PetSkillBook::sendBook(Session& session) {
    // The total is worked out from the counts at each sending and is not stored, so the two can't
    // drift apart.
    session.send(session.character->kept<SC_SINGLE_SKILLNUM>());
    session.send(SC_ALL_SKILLNUM{totalOf(session)});
    session.send(claimsOf(session));
}

}  // namespace dev
