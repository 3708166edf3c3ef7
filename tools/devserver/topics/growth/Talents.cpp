/*
 * Keeps the pet gifts in the character's SC_PET_PIC_LIST: a request finds its gift by tid, checks
 * it against the pic_gift_cfg rows, changes the record in place and sends it back. A gift's level
 * 1 row decides its kind of effect, while the row of its present level gives the values.
 * Activation, or gaining a pet whose gift already works, starts the award clock. Claims then go by
 * that clock, except for the gold exchange, which goes by fetch_times, the number of the next
 * exchange. A new day sets that number back, for players online at once and for others at entry or
 * resume.
 */
#include "devserver/topics/growth/Talents.h"

#include <algorithm>
#include <optional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

namespace Gift = PetConst::GiftEffectType;

constexpr std::int64_t TALENT_AWARD_SECONDS = 30;
/// The day of a character's gold exchanges.
constexpr const char* EXCHANGE_DAY = "goldExchangeDay";
// The count starts at 1 and names the exchange to be made next: 1 means that none was made today,
// 3 that two were.
constexpr int FIRST_EXCHANGE = 1;
/// In an entry of the gold exchange's list: {count, price, yield}.
constexpr std::size_t PRICE = 1;
constexpr std::size_t YIELD = 2;

// The result points into the character's kept list, so a write through it changes the stored gift.
// It is null when no kind with that tid was collected.
Ptr<PetGiftInfo> talentOf(Session& session, int tid) {
    for (PetPicRecord& kind : session.character->kept<SC_PET_PIC_LIST>().pics) {
        if (kind.tid == tid) return &kind.gift;
    }
    return nullptr;
}

// A null answer is also how the top level is found: a gift whose lv + 1 has no row can't rise
// further.
Ptr<const PicGiftRow> talentRow(int id, int level) {
    for (const PicGiftRow& row : conf(table::pic_gift_cfg)) {
        if (row.id == id && row.level == level) return &row;
    }
    return nullptr;
}

// Only these kinds get an award_time from startAward. A gift of another kind keeps the value it
// had, and with 0 there onAward answers that the award is not reached.
bool isTimed(int kind) {
    return kind == Gift::DailyAward || kind == Gift::OnceAward || kind == Gift::FlyShoes || kind == Gift::Alive ||
           kind == Gift::DailyGoldExchange;
}

// A short entry reads as 0 instead of past its end: of {1, 20}, index PRICE gives 20 and index
// YIELD gives 0.
std::int64_t valueAt(const IntList& entry, std::size_t index) {
    return index < entry.values.size() ? entry.values[index] : 0;
}

/// What a claim of a timed gift gives, as its text says: bound gold or 小飞鞋 each day, or once a welcome gift of skill
/// experience; none for the other kinds.
std::optional<int> awardItemOf(int kind) {
    constexpr int FLY_SHOES = 10034;
    constexpr int SKILL_EXP = 10039;
    switch (kind) {
        case Gift::DailyAward: return BagDefine::VirtualItem::BindGold;
        case Gift::FlyShoes: return FLY_SHOES;
        case Gift::OnceAward: return SKILL_EXP;
        default: return std::nullopt;
    }
}

}  // namespace

int Talents::dungeonExpBonus(Character& character) {
    int bonus = 0;
    for (const PetPicRecord& kind : character.kept<SC_PET_PIC_LIST>().pics) {
        // The kind of effect is read from the level 1 row and the amount from the present level's
        // row. Two active gifts worth 500 and 300 add up to 800, which is 8 percent.
        const auto first = talentRow(kind.gift.id, 1);
        if (!kind.gift.is_active || !first || first->effect_type != Gift::PetDungeon) continue;
        const auto level = talentRow(kind.gift.id, kind.gift.lv);
        if (level && !level->effect_value.empty()) bonus += static_cast<int>(valueAt(level->effect_value.front(), 0));
    }
    return bonus;
}

bool Talents::fliesFree(Character& character) {
    // The top level is the one with no row after it. With rows for levels 1 to 5, a gift at 4
    // still finds row 5 and does not count, while one at 5 does.
    return std::ranges::any_of(character.kept<SC_PET_PIC_LIST>().pics, [](const PetPicRecord& kind) {
        const auto first = talentRow(kind.gift.id, 1);
        return kind.gift.is_active && first && first->effect_type == Gift::FlyShoes &&
               !talentRow(kind.gift.id, kind.gift.lv + 1);
    });
}

Talents::Talents(Server& server) : Topic(server) {
    server.on(this, &Talents::onActivate);
    server.on(this, &Talents::onLevelUp);
    server.on(this, &Talents::onAward);
    server.topic<Pets>().petGained.connect({this, &Talents::onPetGained});
    server.topic<Days>().newDay.connect({this, &Talents::onNewDay});
}

void Talents::onNewDay(std::int64_t /*day*/) {
    // This reaches the players who are on the server when the day turns. The others get the same
    // renewal through onEntry or onResume.
    for (const Ptr<Session>& player : _server.players()) renewExchanges(*player);
}

void Talents::renewExchanges(Session& session) {
    // Nothing here writes EXCHANGE_DAY, so the once-a-day rule rests on isNewDay alone.
    if (!_server.topic<Days>().isNewDay(*session.character, EXCHANGE_DAY)) return;
    for (PetPicRecord& kind : session.character->kept<SC_PET_PIC_LIST>().pics) {
        const auto first = talentRow(kind.gift.id, 1);
        // A gift still at its first exchange has nothing to renew, so no update is sent for it.
        if (!first || first->effect_type != Gift::DailyGoldExchange || kind.gift.fetch_times <= FIRST_EXCHANGE)
            continue;
        kind.gift.fetch_times = FIRST_EXCHANGE;
        // An exchange leaves award_time at 0. The present time marks the renewed offer as due at
        // once.
        kind.gift.award_time = _server.wholeNow();
        session.send(SC_PIC_GIFT_UPDATE{kind.tid, kind.gift});
    }
}

void Talents::startAward(PetGiftInfo& gift, const PicGiftRow& first) const {
    gift.total_time = TALENT_AWARD_SECONDS;
    // A count of 0 becomes 1, while a higher one is kept, so starting the clock never takes
    // exchanges back.
    gift.fetch_times = std::max(gift.fetch_times, 1);
    if (isTimed(first.effect_type)) gift.award_time = _server.wholeNow() + TALENT_AWARD_SECONDS;
}

// A kind that was collected just now gets its first award time, once its talent works.
void Talents::onPetGained(Session& session, int tid) {
    const auto talent = talentOf(session, tid);
    const auto first = talent ? talentRow(talent->id, 1) : nullptr;
    // A total_time other than 0 shows that startAward has already run. Without this test, gaining
    // the same kind again would push a running award further away.
    if (!first || talent->total_time != 0 || !talent->is_active) return;
    startAward(*talent, *first);
    session.send(SC_PIC_GIFT_UPDATE{tid, *talent});
}

// Only the talent of a kind the player has collected, and only once; its award clock starts with it.
void Talents::onActivate(Session& session, const CS_ACTIVE_GIFT& request) {
    if (Progress::refusesClosed(session, FuncId::TalentBook, CS_ACTIVE_GIFT::ID)) return;
    const auto talent = talentOf(session, request.tid);
    const auto first = talent ? talentRow(talent->id, 1) : nullptr;
    // The request must name the gift that this kind holds. A mismatch, or a gift already active,
    // is dropped without an answer.
    if (!first || talent->is_active || request.gift_id != talent->id) return;
    talent->is_active = 1;
    startAward(*talent, *first);
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_ACTIVE_GIFT{request.tid, talent->id});
}

void Talents::onLevelUp(Session& session, const CS_PIC_GIFT_LVUP& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Tujian, CS_PIC_GIFT_LVUP::ID)) return;
    const auto talent = talentOf(session, request.tid);
    if (!talent) {
        const auto kind = conf(table::pet_cfg).find(request.tid);
        return session.refuse(CS_PIC_GIFT_LVUP::ID, text::TalentNeedsPet, {kind ? kind->name : ""});
    }
    // The refusals come in order: not collected, at the top, not yet active, and last too little
    // material. Payment is tried only after the others, so nothing is taken for a rise that can't
    // happen.
    if (!talentRow(talent->id, talent->lv + 1)) return session.refuse(CS_PIC_GIFT_LVUP::ID, text::TalentAtTop);
    // The talent loft offers the rise of every collected kind's talent, the waiting ones too.
    if (!talent->is_active) return session.refuse(CS_PIC_GIFT_LVUP::ID, text::TalentWaitsInBook);
    // The price stands in the row of the level being left: going from 2 to 3 costs what row 2
    // says. If that row asks for skill experience, only that is spent and its item cost is not
    // looked at.
    const PicGiftRow& row = *talentRow(talent->id, talent->lv);
    const bool isPaid = row.skill_exp > 0
                            ? _server.topic<Purse>().spend(session, AttributeConsts::EQUIP_SKILL_EXP, row.skill_exp)
                            : _server.topic<Bag>().take(session, row.cost_type, row.cost_num);
    if (!isPaid) return session.refuse(CS_PIC_GIFT_LVUP::ID, text::NotEnoughMaterial);
    ++talent->lv;
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_PIC_GIFT_LVUP{request.tid, talent->id});
}

void Talents::onAward(Session& session, const CS_PIC_GIFT_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Tujian, CS_PIC_GIFT_AWARD::ID)) return;
    const auto talent = talentOf(session, request.tid);
    const auto first = talent ? talentRow(talent->id, 1) : nullptr;
    if (!first || !talent->is_active) return;
    // The exchange does not wait for award_time. Its limits are the length of its list and the
    // player's gold.
    if (first->effect_type == Gift::DailyGoldExchange) {
        if (const auto refusal = exchangeGold(session, *talent, *first))
            return session.refuse(CS_PIC_GIFT_AWARD::ID, *refusal);
    } else {
        if (first->effect_type == Gift::Alive) return;
        // A once-only award that was claimed has no time any more.
        if (first->effect_type == Gift::OnceAward && talent->award_time == 0)
            return session.refuse(CS_PIC_GIFT_AWARD::ID, text::Claimed);
        // Zero means that no clock runs. It needs its own test, because as a time it would count
        // as long past and the award would be paid.
        if (talent->award_time == 0 || talent->award_time > _server.wholeNow())
            return session.refuse(CS_PIC_GIFT_AWARD::ID, text::AwardNotReached);
        // The next wait runs from the claim, not from the time the award came due: due at 100 and
        // claimed at 150, it is due again at 180. Awards left waiting don't pile up.
        talent->award_time = first->effect_type == Gift::OnceAward ? 0 : _server.wholeNow() + TALENT_AWARD_SECONDS;
        payAward(session, *talent, first->effect_type);
    }
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_PIC_GIFT_AWARD{request.tid, talent->id});
}

// As many as the value of the gift's level.
void Talents::payAward(Session& session, const PetGiftInfo& gift, int kind) {
    const auto item = awardItemOf(kind);
    const auto level = talentRow(gift.id, gift.lv);
    if (!item || !level || level->effect_value.empty()) return;
    // These gifts hold their amount as the first value of the first entry, unlike the exchange's
    // entries. An amount of 0 gives nothing, yet the claim still counts and its clock has already
    // moved on.
    const std::int64_t count = valueAt(level->effect_value.front(), 0);
    if (count > 0)
        _server.topic<Bag>().give(session, {{.tid = *item, .num = count, .bind = 1}}, BagDefine::SourceType::TIANFU);
}

// Each exchange costs the price of its count, and there are no more than the list has. It yields what the gift's
// level gives for that count, as the card's text says: a higher level, more bound gold for the same price. Answers
// why it was not made.
std::optional<int> Talents::exchangeGold(Session& session, PetGiftInfo& gift, const PicGiftRow& first) {
    // Say fetch_times is 2, the level 1 list has {1, 10, 100} and {2, 20, 200}, and the present
    // level's second entry is {2, 20, 300}. The price of 20 comes from the level 1 list and the
    // yield of 300 from the present level. The next count, 3, is past the two entries and answers
    // Claimed.
    const int count = std::max(gift.fetch_times, FIRST_EXCHANGE);
    if (count > static_cast<int>(first.effect_value.size())) return text::Claimed;
    const IntList& entry = first.effect_value.at(count - 1);
    const auto level = talentRow(gift.id, gift.lv);
    // If the present level has no entry for this count, the yield falls back to the level 1 entry
    // that also sets the price.
    const bool hasLevelsYield = level && count <= static_cast<int>(level->effect_value.size());
    const IntList& yields = hasLevelsYield ? level->effect_value.at(count - 1) : entry;
    // Spending is the last step that can refuse, so a player short of gold keeps the same offer
    // and the count does not move.
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, valueAt(entry, PRICE)))
        return text::NotEnoughGold;
    if (const std::int64_t yield = valueAt(yields, YIELD); yield > 0)
        _server.topic<Bag>().give(session, BagDefine::VirtualItem::BindGold, yield);
    gift.fetch_times = count + 1;
    gift.award_time = 0;
    return std::nullopt;
}

}  // namespace dev
