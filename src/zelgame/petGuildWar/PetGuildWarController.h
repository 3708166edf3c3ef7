// The guild pet war: sign-ups, the live stream of its battles, the rankings and the lucky draw at its end.
#pragma once

#include "core/mvc/BaseController.h"

class PetGuildWarModel;
namespace Event {
struct UpdateActivityNotice;
}
struct SC_PET_GUILD_WAR_VIEW;
struct SC_PET_GUILD_WAR_GUILD_UPDATE;
struct SC_PET_GUILD_WAR_PLAYER_UPDATE;
struct SC_PET_GUILD_WAR_JOIN;
struct SC_ROUND_INFO;
struct SC_ROUND_REPORT;
struct SC_NEW_PET_GUILD_WAR_REPORT;
struct SC_SELF_GUILD_REPORT;
struct SC_PERSON_RANK_LIST;
struct SC_GUILD_RANK_LIST;
struct SC_MY_RANK_INFO;
struct SC_SELF_GUILD_MEMBER_RANK;
struct SC_PET_WAR_LUCKY_AWARD;

class PetGuildWarController : public Controller<PetGuildWarController, PetGuildWarModel> {
public:
    /// The screen that fits the war's state: sign-up before it, reports while it runs, and after it the reports
    /// once, then the results.
    void openEnter() override { tryOpenEnter(); }
    /// Whether a window opened: a caller may close itself then.
    bool tryOpenEnter();
    void backLogin() override;

    void openSignUpView();
    void openAwardView();
    void openRankView();
    void openReportView();
    void openResultView();
    void openLuckyView();

    /// Only while guilds may sign up.
    void signUp();
    void cancelSignUp();
    /// The red dot of the sign-up button.
    bool isShowRed() const;
    /// Asks for the next older page of reports.
    void getNextReport();

    void sendPetGuildWarView();
    void sendRealtimeUpdatePetWarJoin();
    void sendCloseRealtimeUpdatePetWarJoin();
    void sendPersonRankList();
    void sendGuildRankList();
    void sendMyRankInfo();
    void sendSelfGuildMemberRank();
    void sendRoundReport(int page);
    void sendSelfGuildReport();

    void onSCPetGuildWarView(const SC_PET_GUILD_WAR_VIEW& packet);
    void onSCPetGuildWarGuildUpdate(const SC_PET_GUILD_WAR_GUILD_UPDATE& packet);
    void onSCPetGuildWarPlayerUpdate(const SC_PET_GUILD_WAR_PLAYER_UPDATE& packet);
    void onSCPetGuildWarJoin(const SC_PET_GUILD_WAR_JOIN& packet);
    void onSCRoundInfo(const SC_ROUND_INFO& packet);
    void onSCRoundReport(const SC_ROUND_REPORT& packet);
    void onSCNewPetGuildWarReport(const SC_NEW_PET_GUILD_WAR_REPORT& packet);
    void onSCSelfGuildReport(const SC_SELF_GUILD_REPORT& packet);
    void onSCPersonRankList(const SC_PERSON_RANK_LIST& packet);
    void onSCGuildRankList(const SC_GUILD_RANK_LIST& packet);
    void onSCMyRankInfo(const SC_MY_RANK_INFO& packet);
    void onSCSelfGuildMemberRank(const SC_SELF_GUILD_MEMBER_RANK& packet);
    void onSCPetWarLuckyAward(const SC_PET_WAR_LUCKY_AWARD& packet);

private:
    void addAllGlobalEventHandler() override;
    void onActivityNotice(const Event::UpdateActivityNotice& event);
    void sendJoin(int flag);

    /// Set at the first entry after the war has ended.
    bool _hasSeenEnd = false;
};
