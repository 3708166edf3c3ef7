// The character window's requests that take effect: skills, titles, dresses, renaming and the change of sex.
#pragma once

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/CharacterProtocol.h"

struct CS_CHANGE_SEX;
struct CS_DRESS_LIST;
struct CS_DRESS_PUT;
struct CS_DRESS_STREN;
struct CS_PLAYER_SKILL_UP;
struct CS_SKILL_UP_ALL;
struct ItemDataRow;
struct PlayerSkillRecord;

namespace dev {

struct Strength;

class Characters : public Topic {
public:
    explicit Characters(Server& server);

    void onCreate(Character& character) override;
    /// Tells of a rename's cooldown that still runs.
    void onEntry(Session& session) override;
    void update(double dt) override;

private:
    void onSkillUp(Session& session, const CS_PLAYER_SKILL_UP& request);
    void onSkillUpAll(Session& session, const CS_SKILL_UP_ALL&);
    void onTitleInfo(Session& session, const CS_PLAYER_TITLE_INFO&);
    void onUseTitle(Session& session, const CS_PLAYER_USE_TITLE& request);
    void onTitleFight(Session& session, const CS_PLAYER_TITLE_FIGHT&);
    void onDressList(Session& session, const CS_DRESS_LIST&);
    void onDressPut(Session& session, const CS_DRESS_PUT& request);
    void onDressStren(Session& session, const CS_DRESS_STREN& request);
    void onRename(Session& session, const CS_PLAYER_RENAME& request);
    void onChangeSex(Session& session, const CS_CHANGE_SEX& request);
    /// Whole seconds until the player may rename again.
    std::int64_t renameCooldownLeft(Session& session) const;
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void onFunctionOpened(Session& session, int functionId);
    void addBonuses(Character& character, Strength& strength);

    /// The text of the refusal, or 0 when the skill has risen a level and the copper is taken.
    int raise(Session& session, PlayerSkillRecord& skill);
    /// A title gained in play is announced by its showcase; one that a GM command gives, as a setting up, is not.
    enum class Announce { No, Yes };
    /// False for a title that has no row or is owned already.
    bool grantTitle(Session& session, int titleId, Announce announce);
    void dropExpiredTitles(Session& session);
    /// 0 takes the worn title off.
    void wear(Session& session, int titleId);
    /// False for a dress that has no row, is of the other sex or is owned already.
    bool grantDress(Session& session, int dressId);
    /// False, and nothing is taken, when the player may not change yet or cannot pay.
    bool payForSexChange(Session& session, int payType);
    /// The class, the portrait, the dresses and the class's skills follow the new sex.
    static void changeSex(Character& character);

    Interval _titleCheck;
};

}  // namespace dev
