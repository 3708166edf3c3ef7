// The pay pages of a server's first seven days, from their tables by open day: the pay rebate, the first-pay group
// buy over the day's paying players, the levy over the players at each stage's level, the seven-day target, the
// skill feedback of days 5 to 7 from a file over the xinfa won from the boxes that day, and the seven-day pay sign-in
// over the days paid. Each midnight sends the new day's pages; claims are checked and paid into the bag.
#pragma once

#include <set>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/OpenActivityPayProtocol.h"

namespace dev {

class OpeningPages : public Topic {
public:
    explicit OpeningPages(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    struct SkillRow {
        int id = 0;
        int num = 0;
        std::vector<RewardRecord> awards;
    };
    /// A claim of one row of a page, and whether the page offers it now.
    struct PageClaim {
        const char* page = "";
        int day = 0;
        int id = 0;
        bool offered = false;
        std::vector<RewardRecord> awards;
    };

    int dayOf(Character& character) const;
    bool isOpen(Character& character) const;
    std::int64_t paidToday(Character& character) const;
    int payingPlayersToday();
    std::set<int> paidDays(Character& character) const;

    openactivity::SC_PAY_FEEDBACK rebateOf(Character& character);
    openactivity::SC_SCTG_INFO groupOf(Character& character);
    openactivity::SC_QMZDY_INFO levyOf(Character& character);
    openactivity::SC_SEVENDAYS_TARGET targetsOf(Character& character);
    openactivity::SC_XINFA_FEEDBACK skillsOf(Character& character);
    openactivity::SC_7DAYS_PAY sevenDaysOf(Character& character) const;
    openactivity::SC_7DAYS_PAY_CFG sevenDaysConfig(int sex) const;
    /// The item of the same outfit for the other sex where an item holds one for it; any other stays.
    static int outfitOfSex(int itemTid, int sex);

    bool grant(Session& session, const PageClaim& claim);
    void onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods);
    void onXinfaWon(Session& session, int count);
    void onRebateClaim(Session& session, const openactivity::CS_PAY_FEEDBACK_AWARD& request);
    void onGroupClaim(Session& session, const openactivity::CS_SCTG_AWARD& request);
    void onLevyClaim(Session& session, const openactivity::CS_QMZDY_AWARD& request);
    void onTargetClaim(Session& session, const openactivity::CS_SEVENDAYS_TARGET_AWARD& request);
    void onSkillClaim(Session& session, const openactivity::CS_XINFA_FEEDBACK_AWARD& request);
    void onSevenDaysClaim(Session& session, const openactivity::CS_7DAYS_PAY& request);
    void addGmCommands();
    void sendAll();

    std::vector<SkillRow> _skillRows;
    std::vector<openactivity::SevenDaysPayDayAward> _sevenDaysPay;
};

}  // namespace dev
