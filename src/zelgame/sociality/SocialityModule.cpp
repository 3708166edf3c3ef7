#include "core/mvc/ModuleRow.h"
#include "protocol/ChatProtocol.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityVoiceView.h"

void defineSocialityModule(ModuleRow& row) {
    row.controller<SocialityController>().protocol<ChatProtocol>();
    row.view<SocialityVoiceView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
}
