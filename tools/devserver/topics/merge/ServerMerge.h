// The merge days of the server, counted from the merge that its days keep: the merge activities run on days 1 to 7.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"

namespace dev {

class ServerMerge : public Topic {
public:
    /// How long the activities after a merge run, in merge days.
    static constexpr int ACTIVITY_DAYS = 7;

    explicit ServerMerge(Server& server);

    /// 0 while the server has never been merged.
    std::int64_t mergeTime() const;
    int mergeCount() const;
    /// The day of the merge is day 1, and each server midnight begins the next; 0 without a merge.
    int mergeDay() const;
    /// The server midnight that ends that merge day.
    std::int64_t endOfDay(int day) const;
    /// Merge days 1 to 7.
    bool isActivityTime() const;
    /// The merge activities wait for their function (合服活动), as every window of them does; true when the request
    /// was turned down for it.
    static bool refusesClosed(Session& session, int requestId);

    /// The merge changed, or the clock moved into another merge day; heard by the merge activities.
    Signal<> changed;

    void update(double dt) override;

private:
    void onChange();

    int _lastDay = 0;
};

}  // namespace dev
