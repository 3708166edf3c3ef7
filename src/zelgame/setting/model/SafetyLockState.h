// The client's copy of the safety lock's state. Only the server's reports change it.
#pragma once

#include <map>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/SettingProtocol.h"

class SafetyLockState {
public:
    /// What the server sends for yes, and the status of a guarded operation.
    static constexpr int ON = 1;

    void updateLockData(int hasPassword, int lockStatus, int questionId,
                        const std::vector<SafetyLockFuncEntry>& funcList);
    void setLockFuncList(const std::vector<SafetyLockFuncEntry>& funcList);
    void updateOneFunc(const SafetyLockFuncEntry& entry) { _lockFuncList[entry.id] = entry; }

    Ptr<const SafetyLockFuncEntry> getLockFuncList(int lockType) const { return findIn(_lockFuncList, lockType); }
    const std::map<int, SafetyLockFuncEntry>& getLockFuncList() const { return _lockFuncList; }
    /// Whether the operation needs the password while the lock is engaged.
    bool isGuarded(int lockType) const;

    /// Whether the lock is engaged.
    bool getSafetyLockState() const { return _lockStatus; }
    bool hasSafetyLockPwd() const { return _hasPassword; }
    int getLockQuesId() const { return _lockQuesId; }

private:
    bool _hasPassword = false;
    bool _lockStatus = false;
    int _lockQuesId = 0;
    std::map<int, SafetyLockFuncEntry> _lockFuncList;
};
