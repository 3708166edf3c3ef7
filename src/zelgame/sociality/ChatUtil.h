// Turns chat lines into rich text, and follows their links.
#pragma once

#include <string>

#include "platform/base/NotYetBuilt.h"
#include "platform/ui/Events.h"
#include "zelgame/sociality/model/ChatVo.h"

namespace ChatUtil {

inline std::string getMainUIChatItemStr(const ChatVo& message) {
    return notYetBuilt(message.content);
}
inline bool linkClickHandler(const zel::ElementEvent& /*link*/, bool /*isFromMainScreen*/) {
    return notYetBuilt(false);
}

}  // namespace ChatUtil
