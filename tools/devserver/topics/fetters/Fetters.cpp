/*
 * Keeps each character's bonds of pets in two steps: effects are activated one after another as
 * the manual fills with the bond's pets, and a bond with all its effects activated can then be
 * trained by levels and breaks paid for in materials. The records live inside the kept protocol
 * messages, so what a handler changes is also what is sent on entry and on resume. Upgrade and
 * break share one path, in which the break due at a level bars the next level until it is made.
 * The trained rows then feed the character's strength through the bonus signal of Players.
 */
#include "devserver/topics/fetters/Fetters.h"

#include <algorithm>
#include <optional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "schema/fetters.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/fetters.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

enum TrainResult { Trained = 0, NotComplete = 1, NothingDue = 2, MaterialShort = 3 };
constexpr int MATERIAL_TYPE = 2;
constexpr int MATERIAL_SUBTYPE = 50;
constexpr int KIT_MATERIALS = 200;
/// What a level of a bond's pets adds to each pet's fight, for the gain that the answer shows.
constexpr double PET_SHARE = 0.2;

// The kept message is itself the store: a record pushed through this reference is there when
// sendAll sends the message.
std::vector<FetterDataRecord>& activationsOf(Character& character) {
    return character.kept<SC_FETTER_DATA>().fetters;
}

std::vector<FetterTrainRecord>& trainingsOf(Character& character) {
    return character.kept<SC_FETTER_TRAIN_PANEL>().trainings;
}

// Counts the bond's pets that the character's manual holds, whether or not he still has them
// elsewhere. For a bond of pets 1, 2 and 3 and a manual with 1, 3 and 9 this gives 2.
int collectedOf(Character& character, const FettersCfgRow& bond) {
    const auto& pics = character.kept<SC_PET_PIC_LIST>().pics;
    return static_cast<int>(std::ranges::count_if(
        bond.pets, [&](int tid) { return std::ranges::find(pics, tid, &PetPicRecord::tid) != pics.end(); }));
}

// The count also serves as the number of the last activated effect, since onActivate pushes 1, 2,
// 3 in order and without gaps. A bond without a record counts as 0.
int activatedOf(Character& character, int bondId) {
    const auto& records = activationsOf(character);
    const auto found = std::ranges::find(records, bondId, &FetterDataRecord::fetters_id);
    return found == records.end() ? 0 : static_cast<int>(found->effect_ids.size());
}

/// Made when the bond's first effect is activated.
FetterDataRecord& activationOf(Character& character, int bondId) {
    auto& records = activationsOf(character);
    const auto found = std::ranges::find(records, bondId, &FetterDataRecord::fetters_id);
    if (found != records.end()) return *found;
    return records.emplace_back(FetterDataRecord{.fetters_id = bondId});
}

// Finds the bond's training record or makes it with the default level and breaks. Callers check
// isComplete first, so that only complete bonds get one. The reference holds until another record
// is added, as the vector may then move its contents.
FetterTrainRecord& trainingOf(Character& character, int bondId) {
    auto& records = trainingsOf(character);
    const auto found = std::ranges::find(records, bondId, &FetterTrainRecord::id);
    if (found != records.end()) return *found;
    return records.emplace_back(FetterTrainRecord{.id = bondId});
}

// Comparing sizes is enough because each effect is pushed once and in order. A bond without a
// record is not complete.
bool isComplete(Character& character, const FettersCfgRow& bond) {
    const auto& records = activationsOf(character);
    const auto found = std::ranges::find(records, bond.id, &FetterDataRecord::fetters_id);
    return found != records.end() && found->effect_ids.size() == bond.effects.size();
}

// Null means that the table has no such level. Callers rely on this to recognise the end of the
// training.
Ptr<const PetFetterUpgradeRow> levelRow(int bondId, int level) {
    for (const PetFetterUpgradeRow& row : ConfigManager::getPetFetterUpgradeCfg()) {
        if (row.id == bondId && row.level == level) return &row;
    }
    return nullptr;
}

Ptr<const PetFetterBreakRow> breakRow(int bondId, int times) {
    for (const PetFetterBreakRow& row : ConfigManager::getPetFetterBreak()) {
        if (row.id == bondId && row.times == times) return &row;
    }
    return nullptr;
}

template <class Row>
std::int64_t fightOf(Ptr<const Row> row) {
    return row ? AttrFight::rounded(row->attrs) : 0;
}

/// The fight values of the record from its level and breaks, now and one step on.
void workOutFights(FetterTrainRecord& record) {
    record.fight_level = fightOf(levelRow(record.id, record.level));
    // Past the last row the next value repeats the present one, so the difference between the two
    // is 0 and not a fall to nothing.
    record.fight_leve_next =
        levelRow(record.id, record.level + 1) ? fightOf(levelRow(record.id, record.level + 1)) : record.fight_level;
    record.fight_break = fightOf(breakRow(record.id, record.break_times));
    record.fight_break_next = breakRow(record.id, record.break_times + 1)
                                  ? fightOf(breakRow(record.id, record.break_times + 1))
                                  : record.fight_break;
}

// A break is due while the level's row asks for one and the record has made just as many breaks as
// the row names. With is_break 1 and break_times 2, a record with 2 breaks must break; that makes
// 3, the match ends and the next level opens, though the level itself has not moved.
bool isBreakDue(const FetterTrainRecord& record) {
    const auto row = levelRow(record.id, record.level);
    return row && row->is_break == 1 && row->break_times == record.break_times;
}

/// What the next level or break takes; nothing when none is due.
struct Step {
    int tid = 0;
    std::int64_t count = 0;
};

// Serves both tables, as their rows name the cost alike. A missing row, past the last level or
// break, gives nothing just as a step that is not due does.
template <class Row>
std::optional<Step> stepOf(Ptr<const Row> row, bool isDue) {
    if (!row || !isDue) return std::nullopt;
    return Step{row->item_id, row->num};
}

// The two kinds exclude each other: isBreakDue must hold for a break and must not hold for a
// level. The cost is read from the row being reached, so going from level 4 to 5 costs what row 5
// says.
std::optional<Step> nextStep(const FetterTrainRecord& record, bool isBreak) {
    if (isBreak) return stepOf(breakRow(record.id, record.break_times + 1), isBreakDue(record));
    return stepOf(levelRow(record.id, record.level + 1), !isBreakDue(record));
}

}  // namespace

Fetters::Fetters(Server& server) : Topic(server) {
    server.on(this, &Fetters::onActivate);
    server.on(this, &Fetters::onUpgrade);
    server.on(this, &Fetters::onBreak);
    server.topic<Players>().addBonuses.connect({this, &Fetters::addBonuses});
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "羁绊美人入图鉴、羁绊培养材料", "fetterkit",
           [this](Session& session, const Gm::Arguments&) { giveKit(session); });
}

void Fetters::onEntry(Session& session) {
    sendAll(session);
}

void Fetters::onResume(Session& session) {
    sendAll(session);
}

void Fetters::sendAll(Session& session) {
    session.send(session.character->kept<SC_FETTER_DATA>());
    session.send(session.character->kept<SC_FETTER_TRAIN_PANEL>());
}

// Every call gives the full 200 of each material again, whatever the bag already holds.
void Fetters::giveKit(Session& session) {
    for (const FettersCfgRow& bond : ConfigManager::getFettersCfg()) {
        for (const int tid : bond.pets) Pets::collect(session, tid);
    }
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        if (item.type == MATERIAL_TYPE && item.subtype == MATERIAL_SUBTYPE)
            _server.topic<Bag>().give(session, item.id, KIT_MATERIALS);
    }
}

// The client names only the bond; the effect is always the next in order, so none can be skipped.
// An unknown bond or one with all effects activated is passed over without an answer, while too
// few pets get a refusal.
void Fetters::onActivate(Session& session, const CS_FETTER_ACTIVE& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::Fetters, CS_FETTER_ACTIVE::ID)) return;
    const auto bond = ConfigManager::getFettersCfg(request.fetters_id);
    if (!bond) return;
    Character& character = *session.character;
    const int next = activatedOf(character, bond->id) + 1;
    if (next > static_cast<int>(bond->effects.size())) return;
    // Effects are numbered from 1 for the client but stored from 0: with two activated, next is 3
    // and the condition read is that of effects.at(2).
    if (bond->effects.at(static_cast<std::size_t>(next - 1)).effect_cond > collectedOf(character, *bond))
        return session.refuse(CS_FETTER_ACTIVE::ID, text::BondNotEnoughPets);
    activationOf(character, bond->id).effect_ids.push_back(next);
    session.send(SC_FETTER_ACTIVE{.fetters_id = bond->id, .effect_index = next});
    session.send(character.kept<SC_FETTER_DATA>());
    // The last effect opens the training: the record is made here with its fight values worked
    // out, so that the client has it before the first upgrade.
    if (isComplete(character, *bond)) {
        FetterTrainRecord& training = trainingOf(character, bond->id);
        workOutFights(training);
        session.send(SC_FETTER_TRAIN_PANEL{{training}});
    }
}

void Fetters::onUpgrade(Session& session, const CS_FETTER_TRAIN_UPGRADE& request) {
    train<SC_FETTER_TRAIN_UPGRADE>(session, request.fetters_id, false);
}

void Fetters::onBreak(Session& session, const CS_FETTER_TRAIN_BREAK& request) {
    train<SC_FETTER_TRAIN_BREAK>(session, request.fetters_id, true);
}

// The checks run from the function being open, through the bond being complete and the step being
// due, to the material. Taking the material comes last, so a refusal for another reason costs
// nothing and leaves level and breaks as they were.
template <class Answer>
void Fetters::train(Session& session, int bondId, bool isBreak) {
    Character& character = *session.character;
    // The window shows nothing of a result but success: the refusal says why.
    const auto refuse = [&](TrainResult result, int textId) {
        session.refuse(isBreak ? CS_FETTER_TRAIN_BREAK::ID : CS_FETTER_TRAIN_UPGRADE::ID, textId);
        session.send(Answer{.result = result});
    };
    if (!Progress::isOpen(character, FuncOpenDefine::FuncId::Fetters))
        return refuse(NotComplete, text::FunctionNotOpen);
    const auto bond = ConfigManager::getFettersCfg(bondId);
    if (!bond || !isComplete(character, *bond)) return refuse(NotComplete, text::BondNotComplete);
    FetterTrainRecord& record = trainingOf(character, bondId);
    const auto step = nextStep(record, isBreak);
    // An upgrade stopped by a due break gets a hint to make the break. The other cases, such as a
    // level past the last row or a break not yet due, get the general error.
    if (!step) return refuse(NothingDue, isBreak || !isBreakDue(record) ? text::SystemError : text::BondBreakTip);
    if (!_server.topic<Bag>().take(session, step->tid, step->count))
        return refuse(MaterialShort, isBreak ? text::BondBreakMaterialShort : text::BondUpgradeMaterialShort);

    // Read before the step, because workOutFights overwrites the value that the gain is measured
    // against.
    const std::int64_t before = isBreak ? record.fight_break : record.fight_level;
    if (isBreak)
        ++record.break_times;
    else
        ++record.level;
    workOutFights(record);
    const std::int64_t gain = (isBreak ? record.fight_break : record.fight_level) - before;
    // The record must already hold its new level or break here, since addBonuses reads the
    // strength from it.
    _server.topic<Players>().refreshStrength(session);
    // The pets' gain is cut to a whole number: a gain of 1234 gives 246.8, sent as 246.
    session.send(Answer{.result = Trained,
                        .player_fight = gain,
                        .pet_fight = static_cast<std::int64_t>(static_cast<double>(gain) * PET_SHARE)});
    session.send(SC_FETTER_TRAIN_PANEL{{record}});
}

// Each row stands for the whole gain up to its level or break, so just the current row of either
// kind is added, not the ones below it. A level or break without a row adds nothing.
void Fetters::addBonuses(Character& character, Strength& strength) {
    for (const FetterTrainRecord& record : trainingsOf(character)) {
        if (const auto row = levelRow(record.id, record.level)) strength.add(row->attrs);
        if (const auto row = breakRow(record.id, record.break_times)) strength.add(row->attrs);
    }
}

}  // namespace dev
