/*
 * Fills the module row of chat with its controller, its protocol and three views; the look view is
 * ordered one above UI_ORDER_WINDOW, and the voice view alone sets allwayAlive.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ChatProtocol.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityLookView.h"
#include "zelgame/sociality/view/SocialityView.h"
#include "zelgame/sociality/view/SocialityVoiceView.h"

void defineSocialityModule(ModuleRow& row) {
    row.controller<SocialityController>().protocol<ChatProtocol>();
    row.view<SocialityView>({});
    row.view<SocialityLookView>({.order = UIDefine::UI_ORDER_WINDOW + 1});
    row.view<SocialityVoiceView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
}
