// The player's safety lock: a password, with a question and its answer to change or clear it, that guards the kinds
// of requests the player ticks while the lock is engaged. The secrets are kept as salted digests.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/PropsProtocol.h"

namespace dev {

class SafetyLock : public Topic {
public:
    explicit SafetyLock(Server& server);

    void onEntry(Session& session) override;

    /// Whether the lock keeps a request of that kind (a SettingDefine::SafetyLockType) from running now; if so, the
    /// client is told to ask for the password.
    bool stops(Session& session, int lockType);

private:
    void onData(Session& session, const CS_SAFE_LOCK_DATA&);
    void onSet(Session& session, const CS_SET_SAFE_PASSWORD& request);
    void onModify(Session& session, const CS_MODIFY_SAFE_PASSWORD& request);
    void onClear(Session& session, const CS_CLEAR_SAFE_PASSWORD& request);
    void onUnlock(Session& session, const CS_UNLOCK& request);
    void onLock(Session& session, const CS_LOCK&);
    void onModifyFunc(Session& session, const CS_MODIFY_SAFE_FUNC& request);

    void sendState(Session& session);
    /// False, with the player told to wait, while wrong secrets in a row keep his lock from being tried.
    bool mayTry(Session& session, int requestId);
    /// Counts a wrong secret, or forgets the wrong ones before a right one.
    void countTry(Session& session, bool isRight);

    struct Tries {
        int wrong = 0;
        double waitUntil = 0;
    };
    /// By character: each guess at a password or answer costs a try, so that neither is found by trying them all.
    std::map<std::string, Tries> _tries;
};

}  // namespace dev
