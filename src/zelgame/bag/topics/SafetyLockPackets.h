// The server's answers about the safety lock.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "protocol/PropsProtocol.h"

class SafetyLockPackets : public Topic<SafetyLockPackets> {
public:
    SafetyLockPackets();

    void onSCSafeLockData(const SC_SAFE_LOCK_DATA& packet);
    void onSCSetSafePassword(const SC_SET_SAFE_PASSWORD& packet);
    void onSCModifySafePassword(const SC_MODIFY_SAFE_PASSWORD& packet);
    void onSCClearSafePassword(const SC_CLEAR_SAFE_PASSWORD& packet);
    void onSCUnlock(const SC_UNLOCK& packet);
    void onSCLock(const SC_LOCK& packet);
    void onSCModifySafeFunc(const SC_MODIFY_SAFE_FUNC& packet);
    void onSCNeedUnlock(const SC_NEED_UNLOCK&);

    /// One guess at the password or at the answer in flight: the server counts each wrong one, and a second tap on a
    /// confirm button would cost the player a second try.
    RequestLatch guessLatch;
};
