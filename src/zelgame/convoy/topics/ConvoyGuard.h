// Guarding another player's escort: answering a call for help, following the guarded player once a second (or
// asking the server to fly there when out of sight), and the server's answers to it.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseController.h"

class ConvoyModel;
struct ConvoyHelpLink;
struct SC_CONVOY_PROTECT_TARGET;
struct SC_CANCEL_PROTECT;
struct SC_CONVOY_FLY_TO_PROTECT_TARGET;

class ConvoyGuard : public Topic<ConvoyGuard, ConvoyModel> {
public:
    void backLogin() override { stopFollowTarget(); }

    void helpByLink(const ConvoyHelpLink& link);
    /// Does nothing while it follows already.
    void startFollowTarget();
    void stopFollowTarget();
    bool isFollowing() const { return _followTimer != 0; }

    void onSCConvoyProtectTarget(const SC_CONVOY_PROTECT_TARGET& packet);
    void onSCCancelProtect(const SC_CANCEL_PROTECT& packet);
    void onSCConvoyFlyToProtectTarget(const SC_CONVOY_FLY_TO_PROTECT_TARGET& packet);

private:
    void followCheckPerSecond();

    TimerId _followTimer = 0;
    /// Checks without the guarded player in sight since the last fly request.
    int _reqPosInveralTime = 0;
};
