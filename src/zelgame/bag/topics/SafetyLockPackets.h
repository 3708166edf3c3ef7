// The server's answers about the safety lock.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/PropsProtocol.h"

class SafetyLockPackets : public Topic<SafetyLockPackets> {
public:
    void onSCSafeLockData(const SC_SAFE_LOCK_DATA& packet);
    void onSCSetSafePassword(const SC_SET_SAFE_PASSWORD& packet);
    void onSCModifySafePassword(const SC_MODIFY_SAFE_PASSWORD& packet);
    void onSCClearSafePassword(const SC_CLEAR_SAFE_PASSWORD& packet);
    void onSCUnlock(const SC_UNLOCK& packet);
    void onSCLock(const SC_LOCK& packet);
    void onSCModifySafeFunc(const SC_MODIFY_SAFE_FUNC& packet);
    void onSCNeedUnlock(const SC_NEED_UNLOCK&);
};
