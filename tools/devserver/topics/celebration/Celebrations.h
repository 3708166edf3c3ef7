// The seven-day celebration of a new server, on its opening days 1 to 7, the celebration after a merge, while its end
// lies ahead, and the four-day celebration of the activity cycle while its kind is open: each day's achievements over
// the character's counters, their claims, and the pet exchanges that take fragments from the bag.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/celebration/FourDayFile.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "protocol/ProtocolType.h"
#include "protocol/SevenDaysCelebrateProtocol.h"

namespace dev {

class Celebrations : public Topic {
public:
    struct Achievement {
        int id = 0;
        int day = 0;
        int type = 0;
        std::int64_t need = 0;
        std::vector<RewardRecord> award;
    };
    struct Exchange {
        int id = 0;
        int day = 0;
        int costItem = 0;
        std::int64_t num = 0;
        std::vector<RewardRecord> award;
    };
    /// One celebration's rows and where a character's claims of it are kept.
    struct Book {
        std::string key;
        std::vector<Achievement> achievements;
        std::vector<Exchange> boxes;
        int days = 0;
    };

    /// What a claim is answered with.
    enum Result { Claimed = 0, NotReached = 1, AlreadyClaimed = 2 };

    explicit Celebrations(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void onLeave(Session& session) override;
    void update(double dt) override;

private:
    void addGmCommands();
    Book sevenBook() const;
    Book mergeBook() const;
    /// The running round and ring's; empty while the cycle's celebration is shut.
    Book fourDayBook() const;
    Ptr<const FourDayContent> fourDayContent() const;
    /// 0 while the celebration is shut.
    int sevenDay(Character& character) const;
    int mergeDay(const Book& book) const;
    int fourDayDay() const;
    /// The running ring's function is shut for the player: refused, and told so.
    bool refusesFourDayClosed(Session& session, int requestId) const;

    std::vector<AchievementRecord> recordsOf(const Book& book, Character& character) const;
    Result claim(const Book& book, int today, Session& session, int type, int id);
    Result exchange(const Book& book, int today, Session& session, int boxId);
    std::vector<int> exchangedOf(const Book& book, Character& character) const;

    void sendSeven(Session& session);
    void sendMerge(Session& session);
    void sendFourDay(Session& session);
    void sendChanges(Session& session);
    void sendAllAgain();

    void onSevenClaim(Session& session, const CS_GET_QTSD_ACHI_AWARD& request);
    void onSevenExchange(Session& session, const CS_GET_QTSD_BOX_AWARD& request);
    void onMergeClaim(Session& session, const CS_GET_MERGE_KH_ACHI_AWARD& request);
    void onMergeExchange(Session& session, const CS_GET_MERGE_KH_BOX_AWARD& request);
    void onFourDayClaim(Session& session, const CS_GET_ACHI_AWARD& request);
    void onFourDayExchange(Session& session, const CS_GET_FOUR_DAY_BOX_AWARD& request);

    /// The progress last sent, by character and kind, so that a move sends only its kinds.
    std::map<std::string, std::map<int, std::int64_t>> _sentProgress;
    Interval _checkInterval;
    std::vector<FourDayContent> _fourDays;
};

}  // namespace dev
