// Reads the `data` of the server manager's answers into the session. False: it lacks what is needed, nothing changed.
#pragma once

#include "core/sdk/PlatformSession.h"
#include "platform/net/Json.h"

namespace ServerListAnswers {

bool storeDefaultServer(PlatformSession& session, const ZV::Json& data);
bool storeFullList(PlatformSession& session, const ZV::Json& data);
bool storeRecommended(PlatformSession& session, const ZV::Json& data);
void storePage(PlatformSession& session, int page, const ZV::Json& data);

}  // namespace ServerListAnswers
