// The days of the whole server: when it opened, and when and how often it was merged, and the bulletin of a merge to
// come. A game master sets them, they are saved beside the characters, and every player hears the new dates at once.
// Until the opening or a merge is set, a character's own creation day opens its server.
#pragma once

#include <cstdint>
#include <optional>

#include "devserver/server/Server.h"
#include "protocol/ChargeProtocol.h"

namespace dev {

class ServerDays : public Topic {
public:
    /// The hour of the day at which a server opens or is merged.
    static constexpr int EVENT_HOUR = 10;

    explicit ServerDays(Server& server);

    /// The bulletin of a merge to come, until that merge.
    void onEntry(Session& session) override;

    std::int64_t openTime(Character& character) const;
    /// 1 on the opening day, and each midnight begins the next, as every day of the server does.
    int openDay(Character& character) const;
    /// 0 for a server never merged.
    std::int64_t mergeTime() const { return _mergeTime; }
    int mergeCount() const { return _mergeCount; }

    /// The opening or the merge has moved.
    Signal<> changed;

private:
    void addGmCommands();
    /// A merged server, or one whose merge is announced, is past its opening days: the merge moves a later opening
    /// back.
    void keepOpeningBeforeMerge();
    /// 10:00 of the server day that lies `day` - 1 days back.
    std::int64_t dayBack(int day) const;
    void load();
    void save() const;
    void tellEveryone();
    /// Nothing once the announced merge has come, or with none announced.
    std::optional<SC_MERGE_BULLETIN> bulletin() const;

    std::int64_t _openTime = 0;
    std::int64_t _mergeTime = 0;
    int _mergeCount = 0;
    /// When the announced merge is to be, 0 without one.
    std::int64_t _comingMerge = 0;
};

}  // namespace dev
