// The controller of chat.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

class PropsVo;
class SocialityModel;

class SocialityController : public Controller<SocialityController, SocialityModel> {
public:
    /// Posts a local line; nothing is sent.
    void simulationSendMsg(ChannelType /*channel*/, const std::string& /*text*/, int /*displayMask*/,
                           const std::vector<Shared<PropsVo>>& /*itemLinks*/ = {}) {
        notYetBuilt();
    }
    void openEnter() override { notYetBuilt(); }
};
