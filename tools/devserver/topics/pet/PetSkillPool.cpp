/*
 * Gives out skill experience by free and paid draws, with a larger yield while a crit window is
 * open. The numbers live in the character's record under the skillPool keys, and State is a set of
 * references to them, so a change to it is a change to the record. Panel, draw and crit command
 * all start from stateOf, which first clears the counts of an earlier day. A draw then settles its
 * right or its payment, spends a crit if one is open, and adds the experience.
 */
#include "devserver/topics/pet/PetSkillPool.h"

#include <algorithm>
#include <array>

#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;

constexpr int FREE_DRAWS_A_DAY = 3;
constexpr std::int64_t FIRST_PRICE = 20;
constexpr std::int64_t PRICE_STEP = 10;
constexpr std::int64_t HIGHEST_PRICE = 200;
constexpr std::int64_t DAY = 86400;
constexpr int FREE_DRAW = 0;
constexpr int PAID_DRAW = 1;
constexpr int NO_CRIT = 0;
constexpr int LAST_CRIT = 3;
/// What a draw yields by its crit kind.
constexpr std::array<std::int64_t, LAST_CRIT + 1> GAIN_BY_CRIT{1000, 3000, 5000, 10000};

// Where the pool keeps its numbers in the character's record.
constexpr const char* DAY_KEY = "skillPool.day";
constexpr const char* FREE_USED_KEY = "skillPool.freeUsed";
constexpr const char* BOUGHT_KEY = "skillPool.bought";
// The three crit numbers are not cleared with the day's counts: a window lasts until its end time
// or its last draw.
constexpr const char* CRIT_KIND_KEY = "skillPool.critKind";
constexpr const char* CRIT_END_KEY = "skillPool.critEnd";
constexpr const char* CRIT_DRAWS_KEY = "skillPool.critDraws";

// The first paid draw costs 20 and the second 30. With 18 bought the price reaches 200 and stays
// there.
std::int64_t priceAfter(std::int64_t bought) {
    return std::min(HIGHEST_PRICE, FIRST_PRICE + PRICE_STEP * bought);
}

}  // namespace

struct PetSkillPool::State {
    std::int64_t& freeUsed;
    std::int64_t& bought;
    std::int64_t& critKind;
    std::int64_t& critEnd;
    std::int64_t& critDraws;

    // Does not fall below 0, even if more draws are recorded as used than a day allows.
    int freeLeft() const { return static_cast<int>(std::max<std::int64_t>(0, FREE_DRAWS_A_DAY - freeUsed)); }
    std::int64_t price() const { return priceAfter(bought); }
    /// The crit kind that the next draw carries.
    int critOfNextDraw(std::int64_t now) const {
        // The window is over at critEnd itself. The clamp keeps the kind within GAIN_BY_CRIT,
        // whose entries run from 0 to 3.
        return critEnd > now && critDraws > 0 ? static_cast<int>(std::clamp<std::int64_t>(critKind, 0, LAST_CRIT))
                                              : NO_CRIT;
    }
};

PetSkillPool::PetSkillPool(Server& server) : Topic(server) {
    server.on(this, &PetSkillPool::onPanel);
    server.on(this, &PetSkillPool::onDraw);
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "经验池暴击（类型 秒数 次数）", "poolcrit 1 600 5",
           [this](Session& session, const Gm::Arguments& arguments) {
               openCritWindow(session, arguments.get(0, 1), arguments.get(1, 600), arguments.get(2, 5));
           });
    gm.add("美人", "技能经验", "skillexp 50000", [this](Session& session, const Gm::Arguments& arguments) {
        // A negative number would take experience away, so it counts as 0.
        _server.topic<Players>().add(session, EQUIP_SKILL_EXP, std::max(0, arguments.get(0, 0)));
    });
}

PetSkillPool::State PetSkillPool::stateOf(Session& session) {
    Character& character = *session.character;
    if (_server.topic<Days>().isNewDay(character, DAY_KEY)) {
        character.number(FREE_USED_KEY) = 0;
        character.number(BOUGHT_KEY) = 0;
    }
    // All five references are held together, so number must return references that stay valid
    // while the later keys are looked up.
    return {character.number(FREE_USED_KEY), character.number(BOUGHT_KEY), character.number(CRIT_KIND_KEY),
            character.number(CRIT_END_KEY), character.number(CRIT_DRAWS_KEY)};
}

SC_PET_SKILL_EXP_POOL_PANEL PetSkillPool::panelOf(Session& session) {
    const State state = stateOf(session);
    const std::int64_t now = _server.wholeNow();
    // A window whose crit draws are spent promises the client nothing more.
    const bool isCritOpen = state.critOfNextDraw(now) != NO_CRIT;
    // nextFreeTime is a point in time, while nextCritTime is the time left. With no free draw left
    // the former is the next multiple of DAY: at 100000 it is (1 + 1) * 86400 = 172800.
    return {.freeTimes = state.freeLeft(),
            .nextFreeTime = state.freeLeft() > 0 ? now : (now / DAY + 1) * DAY,
            .buyTimes = static_cast<int>(state.bought),
            .buyCostGold = state.price(),
            .nextCritType = isCritOpen ? static_cast<int>(state.critKind) : NO_CRIT,
            .nextCritTime = isCritOpen ? state.critEnd - now : 0,
            .skillExpCritTimes = isCritOpen ? static_cast<int>(state.critDraws) : 0};
}

void PetSkillPool::onPanel(Session& session, const CS_PET_SKILL_EXP_POOL_PANEL&) {
    session.send(panelOf(session));
}

bool PetSkillPool::payForDraw(Session& session, const State& state) {
    Purse& purse = _server.topic<Purse>();
    // Charges the price at the present count of bought draws, so onDraw may raise that count only
    // afterwards.
    return purse.pay(session, purse.boundGoldFirst(session, state.price()), {}, 0);
}

void PetSkillPool::onDraw(Session& session, const CS_PET_SKILL_EXP_POOL_GET& request) {
    if (Progress::refusesClosed(session, FuncId::PetSkillExpPool, CS_PET_SKILL_EXP_POOL_GET::ID)) return;
    State state = stateOf(session);
    if (request.getType == FREE_DRAW) {
        // With no free draw left the request gets no answer, and no crit is spent.
        if (state.freeLeft() <= 0) return;
        ++state.freeUsed;
    } else if (request.getType == PAID_DRAW) {
        // Asked before the payment, so that a draw stopped by the lock costs nothing.
        if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ShopBuy)) return;
        if (!payForDraw(session, state)) return session.refuse(CS_PET_SKILL_EXP_POOL_GET::ID, text::NotEnoughGold);
        ++state.bought;
    } else {
        return;
    }
    // Only a draw that is free or paid for gets this far, so a refused one leaves the window's
    // draws alone. Both kinds of draw spend a crit; kind 2, for one, yields 5000 in place of 1000.
    const int crit = state.critOfNextDraw(_server.wholeNow());
    if (crit != NO_CRIT) --state.critDraws;
    const std::int64_t gain = GAIN_BY_CRIT.at(crit);
    _server.topic<Players>().add(session, EQUIP_SKILL_EXP, gain);
    session.send(SC_PET_SKILL_EXP_POOL_GET{.getType = request.getType,
                                           .getAddType = crit,
                                           .getAddExp = gain,
                                           .times = static_cast<int>(std::max<std::int64_t>(0, state.critDraws))});
}

void PetSkillPool::openCritWindow(Session& session, int kind, int seconds, int draws) {
    State state = stateOf(session);
    state.critKind = std::clamp(kind, NO_CRIT, LAST_CRIT);
    // The command's example 1 600 5 opens kind 1 for the next 600 seconds and 5 draws at most.
    // Kind 0, no seconds or no draws leaves no window open, which also ends one that is running.
    state.critEnd = _server.wholeNow() + std::max(0, seconds);
    state.critDraws = std::max(0, draws);
    session.send(panelOf(session));
}

}  // namespace dev
