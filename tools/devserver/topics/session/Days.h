// The server's days: a new one comes at the server's midnight, which a game master may jump the clock to.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

class Days : public Topic {
public:
    explicit Days(Server& server);

    void update(double dt) override;

    /// A number that grows by one with each new day.
    std::int64_t today() const;
    /// Whether the character's day under `key` is another than today, which it becomes: true once a day for each
    /// key, when what the topic keeps for the day starts again.
    bool isNewDay(Character& character, const std::string& key) const;
    /// Whether what is done once a day under `key`, which `isNewDay` marks as it comes, was done today.
    bool isDoneToday(Character& character, const std::string& key) const;
    /// The new day's number, heard by the topics whose state is daily. It comes when the clients count the new day
    /// too, so that what they are told then they reckon by it.
    Signal<std::int64_t> newDay;

private:
    /// The day that the clients count: theirs begins a second after midnight, a time exactly at midnight being the
    /// day before's last.
    std::int64_t clientsDay() const;

    std::int64_t _lastDay = 0;
};

}  // namespace dev
