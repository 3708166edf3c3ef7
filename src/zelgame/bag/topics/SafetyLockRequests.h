// The requests of the safety lock. The settings window has checked what the player typed.
#pragma once

#include <string>

struct SafetyLockFuncEntry;

class SafetyLockRequests {
public:
    void csSafeLockData();
    void csSetSafePassword(const std::string& password, int questionId, const std::string& answer);
    void csModifySafePassword(const std::string& answer, const std::string& password);
    void csClearSafePassword(const std::string& answer);
    void csUnlock(const std::string& password);
    void csLock();
    void csModifySafeFunc(const SafetyLockFuncEntry& entry);
};
