/*
 * Takes over the lock's state as reported, either whole or as a new list of operations.
 */
#include "zelgame/setting/model/SafetyLockState.h"

void SafetyLockState::updateLockData(int hasPassword, int lockStatus, int questionId,
                                     const std::vector<SafetyLockFuncEntry>& funcList) {
    _hasPassword = hasPassword == ON;
    _lockStatus = lockStatus == ON;
    _lockQuesId = questionId;
    setLockFuncList(funcList);
}

void SafetyLockState::setLockFuncList(const std::vector<SafetyLockFuncEntry>& funcList) {
    _lockFuncList.clear();
    // Entries are keyed by id, so the later of two with the same id stays.
    for (const SafetyLockFuncEntry& entry : funcList) updateOneFunc(entry);
}

bool SafetyLockState::isGuarded(int lockType) const {
    // An operation that is not listed counts as free.
    const auto entry = getLockFuncList(lockType);
    return entry && entry->status == ON;
}
