#include "devserver/topics/character/Characters.h"

#include <algorithm>

#include "core/GameConsts.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SkillProtocol.h"
#include "schema/avatar.h"
#include "schema/dress.h"
#include "schema/function_open.h"
#include "schema/item_data.h"
#include "schema/skill.h"
#include "schema/skill_up.h"
#include "schema/title.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr int FIRST_TITLE = 1;
constexpr int PASSIVE_SKILL = 18;
/// A skill's rows of `skill_up` are keyed by its id times this, plus the level.
constexpr int LEVELS_A_SKILL = 1000;
constexpr int RENAME_CARD = 2310001;
/// The row of `function_open` whose level a rename needs, as the character window asks it.
constexpr int RENAME_LEVEL_ROW = 122;
constexpr int TITLE_ITEM_TYPE = 25;
constexpr double TITLE_CHECK_SECONDS = 1;

/// The wait between two renames, which the client counts down too.
constexpr std::int64_t RENAME_COOLDOWN_SECONDS = 10;
constexpr auto LAST_RENAME = "renamedAt";
enum RenameResult { Renamed = 0, NameTaken = 1, NameRefused = 3, NameOfWrongLength = 4, NoCard = 5 };
enum SexChangeResult { Refused = 0, Changed = 1 };
constexpr auto LAST_SEX_CHANGE = "sexChangedAt";

int otherSex(int sex) {
    return sex == GameConsts::SEX_MAN ? GameConsts::SEX_WOMAN : GameConsts::SEX_MAN;
}

/// What stands in the other list where `id` stands in `mine`; `id` itself when the other list is shorter.
int twinOf(int id, std::vector<int> mine, std::vector<int> theirs) {
    std::ranges::sort(mine);
    std::ranges::sort(theirs);
    const auto rank = static_cast<std::size_t>(std::ranges::find(mine, id) - mine.begin());
    return rank < theirs.size() ? theirs[rank] : id;
}

std::vector<int> skillsOfPlace(int job, int pos) {
    std::vector<int> ids;
    for (const SkillRow& row : ConfigManager::getSkill()) {
        if (row.job == job && row.pos == pos) ids.push_back(row.id);
    }
    return ids;
}

/// The skill of the other sex that stands where this one does: in the same place of the skill bar, as the same one of
/// that place's; a skill of no class is both sexes'.
int skillOfOtherSex(int skillId) {
    const auto row = ConfigManager::getSkill(skillId);
    if (!row || row->job == 0) return skillId;
    return twinOf(skillId, skillsOfPlace(row->job, row->pos), skillsOfPlace(otherSex(row->job), row->pos));
}

std::vector<int> portraitsOf(int sex) {
    std::vector<int> ids;
    for (const AvatarRow& row : ConfigManager::getAvatar()) {
        if (row.sex == sex) ids.push_back(row.id);
    }
    return ids;
}

/// The same one of the other sex's portraits; one for either sex stays.
int portraitOfOtherSex(int avatarId) {
    const auto row = ConfigManager::getAvatar(avatarId);
    if (!row || row->sex == 0) return avatarId;
    return twinOf(avatarId, portraitsOf(row->sex), portraitsOf(otherSex(row->sex)));
}

/// The dress that the dress function gives a character beside the one he wears, which the dress guide presents.
int welcomeDressOf(int sex) {
    constexpr int MAN_DRESS = 11002;
    constexpr int WOMAN_DRESS = 12002;
    return sex == GameConsts::SEX_WOMAN ? WOMAN_DRESS : MAN_DRESS;
}

int dressOfOtherSex(int dressId) {
    const auto row = ConfigManager::getDress(dressId);
    return row && row->partner != 0 ? row->partner : dressId;
}

template <class Record>
Ptr<Record> findRecord(std::vector<Record>& records, int Record::* key, int id) {
    const auto found = std::ranges::find(records, id, key);
    return found == records.end() ? nullptr : &*found;
}

Ptr<DressRecord> ownedDress(Session& session, int dressId) {
    return findRecord(session.character->kept<SC_DRESS_LIST>().dresses, &DressRecord::dress_id, dressId);
}

Ptr<OwnedTitleRecord> ownedTitle(Session& session, int titleId) {
    return findRecord(session.character->kept<SC_PLAYER_TITLE_INFO>().titles, &OwnedTitleRecord::title_id, titleId);
}

}  // namespace

Characters::Characters(Server& server) : Topic(server) {
    server.on(this, &Characters::onSkillUp);
    server.on(this, &Characters::onSkillUpAll);
    server.on(this, &Characters::onTitleInfo);
    server.on(this, &Characters::onUseTitle);
    server.on(this, &Characters::onTitleFight);
    server.on(this, &Characters::onDressList);
    server.on(this, &Characters::onDressPut);
    server.on(this, &Characters::onDressStren);
    server.on(this, &Characters::onRename);
    server.on(this, &Characters::onChangeSex);
    server.topic<Bag>().used.connect({this, &Characters::onItemUsed});
    server.topic<Progress>().functionOpened.connect({this, &Characters::onFunctionOpened});
    server.topic<Players>().addBonuses.connect({this, &Characters::addBonuses});

    Gm& gm = server.topic<Gm>();
    gm.add("角色", "获得称号", "title 5", [this](Session& session, const auto& arguments) {
        if (!grantTitle(session, arguments.get(0, FIRST_TITLE), Announce::No))
            _server.topic<Gm>().refuse("没有这个称号，或已经拥有");
    });
    for (const char* line : {"title 2", "title 5", "item 21010001 5", "item 21011001 5", "item 2240002 5",
                             "item 2240003 5", "item 2310001 2"})
        gm.addToAll(line);
}

void Characters::onCreate(Character& character) {
    character.kept<SC_PLAYER_TITLE_INFO>().titles.push_back({.title_id = FIRST_TITLE});
    character.kept<SC_PLAYER_SKILL_LIST>().skills.push_back({.id = PASSIVE_SKILL, .level = 1});
}

// Every title owned and every dress owned give their attributes, worn or not: the dress at the step it stands at.
void Characters::addBonuses(Character& character, Strength& strength) {
    for (const OwnedTitleRecord& title : character.kept<SC_PLAYER_TITLE_INFO>().titles) {
        if (const auto row = ConfigManager::getTitle(title.title_id)) {
            for (const TitleAttr& attribute : row->attr) strength.add(attribute.type, attribute.val);
        }
    }
    for (const DressRecord& dress : character.kept<SC_DRESS_LIST>().dresses) {
        for (const DressAttrRow& step : conf(table::dress_attr)) {
            if (step.dress_id != dress.dress_id || step.stren_lv != dress.strength_lv) continue;
            for (const DressAttr& attribute : step.attr) strength.add(attribute.type, attribute.value1);
        }
    }
}

int Characters::raise(Session& session, PlayerSkillRecord& skill) {
    const int key = skill.id * LEVELS_A_SKILL + skill.level;
    const auto row = ConfigManager::getSkill(skill.id);
    const auto present = conf(table::skill_up).find(key);
    const auto next = conf(table::skill_up).find(key + 1);
    if (!row || skill.level < 1 || skill.level >= row->max_lv || !present || !next) return text::SkillAtHighestLevel;
    if (next->need_level > baseData(session).level) return text::SkillNeedsPlayerLevel;
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_COPPER, present->cost_num))
        return text::SkillCopperShort;
    ++skill.level;
    return 0;
}

void Characters::onSkillUp(Session& session, const CS_PLAYER_SKILL_UP& request) {
    constexpr int ID = CS_PLAYER_SKILL_UP::ID;
    const auto skill =
        findRecord(session.character->kept<SC_PLAYER_SKILL_LIST>().skills, &PlayerSkillRecord::id, request.skill_id);
    if (!skill) return session.refuse(ID, text::RoleSkillNotLearned);
    if (const int refusal = raise(session, *skill)) return session.refuse(ID, refusal);
    session.send(SC_PLAYER_UPDATE_SKILL{skill->id, skill->level});
}

void Characters::onSkillUpAll(Session& session, const CS_SKILL_UP_ALL&) {
    auto& skills = session.character->kept<SC_PLAYER_SKILL_LIST>().skills;
    std::ranges::sort(skills, {}, [](const PlayerSkillRecord& skill) { return std::pair(skill.level, skill.id); });
    SC_PLAYER_SKILL_UPDATE_ALL raised;
    for (PlayerSkillRecord& skill : skills) {
        if (raise(session, skill) == 0) raised.skills.push_back(skill);
    }
    // An empty list would be taken for a success, whose effects the client plays on the skills it counted.
    if (raised.skills.empty()) return session.refuse(CS_SKILL_UP_ALL::ID, text::SkillCopperShort);
    session.send(raised);
}

void Characters::onTitleInfo(Session& session, const CS_PLAYER_TITLE_INFO&) {
    session.send(session.character->kept<SC_PLAYER_TITLE_INFO>());
}

void Characters::update(double dt) {
    if (!_titleCheck.passed(dt, TITLE_CHECK_SECONDS)) return;
    for (const Ptr<Session>& player : _server.players()) dropExpiredTitles(*player);
}

// A timed title is the player's until its time has come: then it goes, and comes off if worn.
void Characters::dropExpiredTitles(Session& session) {
    auto& titles = session.character->kept<SC_PLAYER_TITLE_INFO>().titles;
    const std::int64_t now = _server.wholeNow();
    const auto isExpired = [now](const OwnedTitleRecord& title) {
        return title.time_stamp != 0 && title.time_stamp <= now;
    };
    const auto worn = ownedTitle(session, baseData(session).title_id);
    const bool wornExpires = worn && isExpired(*worn);
    if (std::erase_if(titles, isExpired) == 0) return;
    session.send(SC_PLAYER_TITLE_EXPIRE{titles});
    _server.topic<Players>().refreshStrength(session);
    if (wornExpires) wear(session, 0);
}

// Only the worn title comes off: taking off another leaves the worn one on.
void Characters::onUseTitle(Session& session, const CS_PLAYER_USE_TITLE& request) {
    dropExpiredTitles(session);
    if (!ownedTitle(session, request.title_id)) return;
    const bool wears = request.wear != 0;
    if (!wears && request.title_id != baseData(session).title_id) return;
    wear(session, wears ? request.title_id : 0);
}

// Through the player's record, so that those who see him on the map see the title change above his name.
void Characters::wear(Session& session, int titleId) {
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_TITLE, titleId);
    session.send(SC_PLAYER_USE_TITLE{titleId});
}

// The combat value of the titles owned, whose attributes all count.
void Characters::onTitleFight(Session& session, const CS_PLAYER_TITLE_FIGHT&) {
    std::int64_t fight = 0;
    for (const OwnedTitleRecord& title : session.character->kept<SC_PLAYER_TITLE_INFO>().titles) {
        if (const auto row = ConfigManager::getTitle(title.title_id)) fight += row->combat;
    }
    session.send(SC_PLAYER_TITLE_FIGHT{fight});
}

bool Characters::grantTitle(Session& session, int titleId, Announce announce) {
    const auto row = ConfigManager::getTitle(titleId);
    if (!row || ownedTitle(session, titleId)) return false;
    auto& owned = session.character->kept<SC_PLAYER_TITLE_INFO>();
    owned.titles.push_back({titleId, row->time == 0 ? 0 : _server.wholeNow() + row->time});
    session.send(owned);
    if (announce == Announce::Yes) session.send(SC_NEW_TITLE{titleId});
    _server.topic<Players>().refreshStrength(session);
    return true;
}

void Characters::onDressList(Session& session, const CS_DRESS_LIST&) {
    session.send(session.character->kept<SC_DRESS_LIST>());
}

// A dress may be owned before the dress function opens (its item was used); it is worn and raised only after.
void Characters::onDressPut(Session& session, const CS_DRESS_PUT& request) {
    if (Progress::refusesClosed(session, FuncId::Role_Dress, CS_DRESS_PUT::ID)) return;
    if (ownedDress(session, request.dress_id))
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_DRESS, request.dress_id);
}

void Characters::onDressStren(Session& session, const CS_DRESS_STREN& request) {
    if (Progress::refusesClosed(session, FuncId::Role_Dress, CS_DRESS_STREN::ID)) return;
    const auto dress = ownedDress(session, request.dress_id);
    if (!dress) return;
    const auto cost = findNth(ConfigManager::getDress(dress->dress_id)->stren, dress->strength_lv);
    if (!cost) return;
    const int material = baseData(session).sex == GameConsts::SEX_MAN ? cost->male_cost_item : cost->female_cost_item;
    if (!_server.topic<Bag>().take(session, material, cost->stren_cost_num))
        return session.refuse(CS_DRESS_STREN::ID, text::NotEnoughMaterial);
    ++dress->strength_lv;
    onDressList(session, {});
    session.send(SC_DRESS_STREN{request.dress_id});
    _server.topic<Players>().refreshStrength(session);
}

bool Characters::grantDress(Session& session, int dressId) {
    const auto row = ConfigManager::getDress(dressId);
    if (!row || row->sex != baseData(session).sex || ownedDress(session, dressId)) return false;
    session.character->kept<SC_DRESS_LIST>().dresses.push_back({.dress_id = dressId, .strength_lv = 1});
    onDressList(session, {});
    session.send(SC_DRESS_ADD{dressId});
    _server.topic<Players>().refreshStrength(session);
    return true;
}

// The function opens with the dress the character wears and the welcome dress that its guide presents and has him
// put on. Both come inside the list, not as new dresses, whose own showcases would open beside the guide's.
void Characters::onFunctionOpened(Session& session, int functionId) {
    if (functionId != FuncId::Role_Dress) return;
    const int sex = baseData(session).sex;
    bool isGiven = false;
    for (const int dressId : {starterDressOf(sex), welcomeDressOf(sex)}) {
        if (ownedDress(session, dressId)) continue;
        session.character->kept<SC_DRESS_LIST>().dresses.push_back({.dress_id = dressId, .strength_lv = 1});
        isGiven = true;
    }
    if (!isGiven) return;
    onDressList(session, {});
    _server.topic<Players>().refreshStrength(session);
}

// One item gives the dress or title once; what it cannot give goes back into the bag.
void Characters::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    const bool isDress = item.type == BagDefine::ItemType::DRESS;
    if (!isDress && item.type != TITLE_ITEM_TYPE) return;
    const auto given = findNth(item.effect_param, 1);
    const bool isGranted =
        given && (isDress ? grantDress(session, *given) : grantTitle(session, *given, Announce::Yes));
    const std::int64_t unused = isGranted ? count - 1 : count;
    if (unused > 0) _server.topic<Bag>().handBack(session, item.id, unused);
}

std::int64_t Characters::renameCooldownLeft(Session& session) const {
    const std::int64_t last = session.character->number(LAST_RENAME);
    return last == 0 ? 0 : std::max<std::int64_t>(0, last + RENAME_COOLDOWN_SECONDS - _server.wholeNow());
}

void Characters::onEntry(Session& session) {
    if (const std::int64_t left = renameCooldownLeft(session); left > 0)
        session.send(SC_PLAYER_RENAME_CD{static_cast<int>(left)});
    // The client starts again after a change, so it learns the time of the last one here, with its wait.
    const std::int64_t lastSexChange = session.character->number(LAST_SEX_CHANGE);
    if (lastSexChange != 0 && _server.wholeNow() - lastSexChange < ChangeSexDefine::ColldownTime)
        session.send(SC_CHANGE_SEX{Refused, lastSexChange});
}

void Characters::onRename(Session& session, const CS_PLAYER_RENAME& request) {
    constexpr int ID = CS_PLAYER_RENAME::ID;
    const auto needed = ConfigManager::getFunctionOpenCfg(RENAME_LEVEL_ROW);
    if (!needed || baseData(session).level < needed->open_level) return session.refuse(ID, text::RenameLevelTooLow);
    if (const std::int64_t left = renameCooldownLeft(session); left > 0) {
        session.send(SC_PLAYER_RENAME_CD{static_cast<int>(left)});
        return session.refuse(ID, text::RenameCoolingDown, {std::to_string(left) + "秒"});
    }
    Accounts& accounts = _server.topic<Accounts>();
    switch (accounts.findNameFault(request.name)) {
        case Accounts::NameFault::NONE: break;
        case Accounts::NameFault::WRONG_LENGTH: return session.send(SC_PLAYER_RENAME_RESULT{NameOfWrongLength});
        case Accounts::NameFault::FORBIDDEN_WORD: return session.send(SC_PLAYER_RENAME_RESULT{NameRefused});
    }
    if (accounts.isNameTaken(request.name)) return session.send(SC_PLAYER_RENAME_RESULT{NameTaken});
    if (!_server.topic<Bag>().take(session, RENAME_CARD, 1)) return session.send(SC_PLAYER_RENAME_RESULT{NoCard});
    baseData(session).name = request.name;
    session.character->number(LAST_RENAME) = _server.wholeNow();
    accounts.requireFullResume(*session.character);
    session.send(SC_PLAYER_RENAME_RESULT{Renamed});
}

// At the hermit, who stands on his open map, paid with the item or with gold.
bool Characters::payForSexChange(Session& session, int payType) {
    using namespace ChangeSexDefine;
    const std::int64_t last = session.character->number(LAST_SEX_CHANGE);
    if (baseData(session).level < OpenLv || (last != 0 && _server.wholeNow() - last < ColldownTime)) return false;
    const auto actor = _server.topic<World>().actorOf(session);
    if (!actor || actor->copy != 0 || !_server.topic<World>().isBesideNpc(*actor, NpcMapId, NpcId)) return false;
    if (payType != WithItem && payType != WithGold) return false;
    if (payType == WithItem) return _server.topic<Bag>().take(session, ItemTid, 1);
    return _server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, NeedGold);
}

void Characters::changeSex(Character& character) {
    PlayerBaseData& player = baseData(character);
    player.sex = otherSex(player.sex);
    // The sex is the class too, by which skills are learnt and allowed to strike.
    player.job = player.sex;
    player.avatar = portraitOfOtherSex(player.avatar);
    player.dress = dressOfOtherSex(player.dress);
    for (DressRecord& dress : character.kept<SC_DRESS_LIST>().dresses) dress.dress_id = dressOfOtherSex(dress.dress_id);
    for (PlayerSkillRecord& skill : character.kept<SC_PLAYER_SKILL_LIST>().skills) skill.id = skillOfOtherSex(skill.id);
}

void Characters::onChangeSex(Session& session, const CS_CHANGE_SEX& request) {
    std::int64_t& last = session.character->number(LAST_SEX_CHANGE);
    if (!payForSexChange(session, request.pay_type)) return session.send(SC_CHANGE_SEX{Refused, last});
    last = _server.wholeNow();
    changeSex(*session.character);
    // The client starts again and logs in anew, so the rest follows with the player's data.
    session.send(SC_CHANGE_SEX{Changed, last});
}

}  // namespace dev
