/*
 * Raises a character's slot levels for copper and material, by chance or through a filled
 * blessing, and derives the suit level from the lowest slot. All reads and writes go through
 * slotOf(), which returns the record kept with the character. Code that changes a slot notes the
 * suit level first, then calls announce(), which compares it with the new one, sends the state and
 * has the player's strength refreshed. addBonuses(), connected to Players in the constructor,
 * supplies what the levels and the suit contribute to that strength.
 */
#include "devserver/topics/forging/Strengthening.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Shop.h"
#include "platform/base/Numbers.h"
#include "protocol/CharacterProtocol.h"
#include "schema/arms_model.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "schema/player_artifact_data.h"
#include "texts/forging.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

/// The gold that the server asks for each missing strengthening stone.
constexpr double RATE_UNIT = 10000;
// The result codes of an attempt. Both failures leave the level as it was; they differ only in
// what the client is told.
constexpr int SUCCESS = 1;
constexpr int FAILURE = 2;
constexpr int RISKY_FAILURE = 3;

// Null when the position has no row or the level is not listed, so callers must test the result.
// An attempt asks for the level it aims at, one above the current one.
Ptr<const StrengthLevel> levelRow(int position, int level) {
    const auto row = conf(table::player_equipstr_data).find(position);
    return row ? findNth(row->lvs, level) : nullptr;
}

/// The suit row whose blessing a slot at this level fills.
Ptr<const PlayerArtifactRow> blessingRow(int level) {
    // Levels 0 to 2 use row 2, levels 3 to 5 row 3 and levels 12 to 14 row 6. This is the row
    // after the one that lookOfSuit() and addBonuses() use for a suit already reached.
    return conf(table::player_artifact_data).find(floorDiv(level, Strengthening::BAND) + 2);
}

// A piece belongs to a slot when its item subtype equals the position; pieces without item data
// are passed over.
bool isWorn(Character& character, int position) {
    return std::ranges::any_of(Bag::items(character, Bag::WORN), [&](const ItemRecord& piece) {
        const auto item = ConfigManager::getItemData(piece.tid);
        return item && item->subtype == position;
    });
}

}  // namespace

Strengthening::Strengthening(Server& server) : Topic(server) {
    server.on(this, &Strengthening::onStrength);
    server.on(this, &Strengthening::onChangeFigure);
    server.topic<Players>().addBonuses.connect({this, &Strengthening::addBonuses});
    addGmCommands();
}

void Strengthening::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("锻造", "强化部位", "strength 1 6 120", [this](Session& session, const Gm::Arguments& arguments) {
        const int position = arguments.get(0, 1);
        if (position < 1 || position > SLOTS) return;
        // The suit level must be read before the slot changes, or announce() would find no
        // difference and leave the suit message out.
        const int before = suitLevel(*session.character);
        StrengthRecord& slot = slotOf(*session.character, position);
        // The level is held within 0 and 15, so 20 becomes 15. The blessing needs no upper limit,
        // because onStrength() treats anything at or above the row's maximum as full.
        slot.str = std::clamp(arguments.get(1, slot.str), 0, MAX_LEVEL);
        slot.bless = std::max(0, arguments.get(2, 0));
        announce(session, position, before);
    });
    gm.add("锻造", "全身强化", "strengthall 9", [this](Session& session, const Gm::Arguments& arguments) {
        // One value from before the loop serves all slots. When all stand at 6 and go to 9, the
        // lowest stays 6 until the eighth slot is written, so the suit message goes out once.
        const int before = suitLevel(*session.character);
        for (int position = 1; position <= SLOTS; ++position) {
            StrengthRecord& slot = slotOf(*session.character, position);
            slot.str = std::clamp(arguments.get(0, 0), 0, MAX_LEVEL);
            slot.bless = 0;
            announce(session, position, before);
        }
    });
}

// Builds the list on first use and numbers its slots from 1, so callers need no separate setup.
// The position must lie between 1 and SLOTS, which callers check. The list is not resized again
// once it has the right length, so a returned reference survives further calls, such as those from
// suitLevel().
StrengthRecord& Strengthening::slotOf(Character& character, int position) {
    auto& list = character.kept<SC_EQUIP_STRENGTH>().list;
    if (list.size() != SLOTS) {
        list.resize(SLOTS);
        for (int place = 1; StrengthRecord & slot : list) slot.pos = place++;
    }
    return nth(list, position);
}

int Strengthening::suitLevel(Character& character) {
    // The lowest slot decides, rounded down to a multiple of the band: a lowest level of 7 gives 7
    // / 3 = 2 and so a suit level of 6.
    int lowest = MAX_LEVEL;
    for (int position = 1; position <= SLOTS; ++position) lowest = std::min(lowest, slotOf(character, position).str);
    return lowest / BAND * BAND;
}

void Strengthening::onEntry(Session& session) {
    // Called for its side effect: it fills the kept list, so that a new character's first message
    // carries all the slots.
    slotOf(*session.character, 1);
    session.send(session.character->kept<SC_EQUIP_STRENGTH>());
    session.send(SC_EQUIP_STR_SUIT{.level = suitLevel(*session.character)});
    sendSuitInfo(session);
}

void Strengthening::sendSuitInfo(Session& session) {
    const int current = suitLevel(*session.character);
    // At suit level 15 the next level stays 15 and all eight slots count as progress. At 6 the
    // next is 9, and the progress is the number of slots at 9 or above.
    const int next = std::min(current + BAND, MAX_LEVEL);
    int progress = 0;
    for (int position = 1; position <= SLOTS; ++position) {
        if (slotOf(*session.character, position).str >= next) ++progress;
    }
    session.send(SC_EQUIP_SUIT_INFO{.cur_level = current, .next_level = next, .progress = progress});
}

// What is missing of the material is bought from the shop, with the copper in one payment; a refusal says why.
bool Strengthening::takeCost(Session& session, int copper, int material, int count, bool autoBuy) {
    const MadeUp paid =
        _server.topic<Shop>().takeMadeUp(session, material, count, autoBuy,
                                         {.alongside = {{AttributeConsts::UPDATE_COPPER, copper}}, .isGuarded = true});
    if (paid == MadeUp::Taken) return true;
    // A lock keeps its own message. Otherwise a copper balance below the cost is named as the
    // reason, even if the material is short too.
    const bool isCopperShort =
        paid != MadeUp::Locked && _server.topic<Players>().get(session, AttributeConsts::UPDATE_COPPER) < copper;
    session.refuse(CS_EQUIP_STRENGTH::ID, isCopperShort ? text::StrengthCopperShort : Shop::refusalOf(paid));
    return false;
}

// A full blessing reaches the next suit band at once; otherwise the level's rate decides, and a failure fills the
// blessing.
void Strengthening::onStrength(Session& session, const CS_EQUIP_STRENGTH& request) {
    if (Progress::refusesClosed(session, FuncId::Forge_Strength, CS_EQUIP_STRENGTH::ID)) return;
    if (request.pos < 1 || request.pos > SLOTS) return;
    if (!isWorn(*session.character, request.pos))
        return session.refuse(CS_EQUIP_STRENGTH::ID, text::StrengthNothingWorn);
    StrengthRecord& slot = slotOf(*session.character, request.pos);
    // This also keeps the level asked for below from going past MAX_LEVEL.
    if (slot.str >= MAX_LEVEL) return session.refuse(CS_EQUIP_STRENGTH::ID, text::StrengthAtTop);
    const auto next = levelRow(request.pos, slot.str + 1);
    const auto suitRow = blessingRow(slot.str);
    // The material's id and count are read from the first two entries, so a shorter list ends the
    // request before anything is taken.
    if (!next || !suitRow || next->costitem.size() < 2) return;
    const int before = suitLevel(*session.character);
    // This branch comes before takeCost(), so the attempt that uses up a full blessing costs
    // nothing.
    if (slot.bless >= suitRow->max_bless) {
        // From level 4 with a row whose strlevel is 6 the slot goes to 6, not 5. Taking the larger
        // of the two ensures a gain of at least one level, whatever the row says.
        slot.str = std::min(std::max(slot.str + 1, suitRow->strlevel), MAX_LEVEL);
        slot.bless = 0;
        session.send(SC_EQUIP_STRENGTH_RES{.result = SUCCESS, .pos = request.pos});
        return announce(session, request.pos, before);
    }
    // The cost is taken before the draw, so a failed attempt uses it up as well.
    if (!takeCost(session, static_cast<int>(next->costcopper), next->costitem.at(0), next->costitem.at(1),
                  request.auto_buy == 1))
        return;
    // The rate is counted in ten-thousandths: 2500 is a chance of 0.25. RATE_UNIT is a double,
    // which keeps the division from being cut down to 0.
    if (_server.random().chance(next->strsuccesspro / RATE_UNIT)) {
        ++slot.str;
        slot.bless = 0;
        session.send(SC_EQUIP_STRENGTH_RES{.result = SUCCESS, .pos = request.pos});
    } else {
        // With a maximum of 80 a failure adds 10 to 20, so four to eight failures fill the
        // blessing. The floor of 1 matters for maxima below 8, where an eighth rounds down to 0
        // and a failure could add nothing.
        const int gain =
            _server.random().between(std::max(1, suitRow->max_bless / 8), std::max(1, suitRow->max_bless / 4));
        slot.bless = std::min(slot.bless + gain, suitRow->max_bless);
        const auto current = levelRow(request.pos, slot.str);
        // The risk is read from the row of the level held, not of the one aimed at. Where the
        // level held has no row, the failure counts as an ordinary one.
        const bool isRisky = current && current->is_fall == 1;
        session.send(SC_EQUIP_STRENGTH_RES{.result = isRisky ? RISKY_FAILURE : FAILURE, .pos = request.pos});
    }
    announce(session, request.pos, before);
}

// Must run after the slot has changed, with the suit level from before the change. The message
// carries only the changed slot, not the full list that onEntry() sends.
void Strengthening::announce(Session& session, int position, int suitBefore) {
    session.send(SC_EQUIP_STRENGTH{.list = {slotOf(*session.character, position)}});
    const int suit = suitLevel(*session.character);
    if (suit != suitBefore) session.send(SC_EQUIP_STR_SUIT{.level = suit});
    sendSuitInfo(session);
    _server.topic<Players>().refreshStrength(session);
}

// Suit level 0 reads row 1, 6 reads row 3 and 15 reads row 6. A missing row or arms model gives 0,
// which onChangeFigure() takes as no look to set.
int Strengthening::lookOfSuit(int suitLevel) {
    const auto row = conf(table::player_artifact_data).find(suitLevel / BAND + 1);
    const auto arms = row ? ConfigManager::getArmsModel(row->artifactavatar) : nullptr;
    return arms ? arms->show_id : 0;
}

// The look of a suit row that every slot has reached.
void Strengthening::onChangeFigure(Session& session, const CS_CHANGE_FIGURE& request) {
    // The figure is a suit level, not a look id. With a suit level of 9 the values 0, 3, 6 and 9
    // pass, while 4 is no band and 12 is not reached yet.
    if (request.figure < 0 || request.figure > suitLevel(*session.character) || request.figure % BAND != 0) return;
    if (const int look = lookOfSuit(request.figure))
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_ARMS_FIGURE, look);
}

// Each slot gives its level's attribute, and a suit that every slot has reached the attributes of its row (the
// weapon's own, which its windows list), but for the rates that name a target. The first row, of no suit yet, is the
// one that its window calls not activated.
void Strengthening::addBonuses(Character& character, Strength& strength) {
    for (int position = 1; position <= SLOTS; ++position) {
        const auto level = levelRow(position, slotOf(character, position).str);
        if (level) strength.add(level->base_attr_index, level->base_attr_val);
    }
    // Only the row of the suit reached counts, and lower rows are not added to it: suit level 9
    // reads row 4 alone.
    const auto suit = conf(table::player_artifact_data).find(suitLevel(character) / BAND + 1);
    if (!suit || suit->strlevel == 0) return;
    for (const FigureAttribute& attribute : suit->artifact) {
        if (attribute.target_type == 0) strength.add(attribute.type, attribute.value);
    }
}

}  // namespace dev
