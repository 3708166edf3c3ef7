/*
 * Registers the bag feature: its controller with the classes that handle packets and relays, the
 * item protocol, and the windows with their display options.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/topics/ItemPackets.h"
#include "zelgame/bag/topics/ItemRelays.h"
#include "zelgame/bag/topics/SafetyLockPackets.h"
#include "zelgame/bag/view/BagContentView.h"
#include "zelgame/bag/view/BagDrugUseView.h"
#include "zelgame/bag/view/BagUseView.h"
#include "zelgame/bag/view/BagView.h"
#include "zelgame/bag/view/ChooseGiftAwardView.h"

void defineBagModule(ModuleRow& row) {
    row.controller<BagController, ItemPackets, SafetyLockPackets, ItemRelays>().protocol<PropsProtocol>();
    // Of these windows, only the bag itself asks for the HUD to be hidden.
    row.view<BagView>({.style = UIDefine::MODAL, .hideHud = true});
    // Registered without options, so it takes the defaults of a view row.
    row.view<BagContentView>();
    row.view<BagUseView>({.style = UIDefine::MODAL});
    row.view<BagDrugUseView>({.style = UIDefine::MODAL});
    // It also serves as a gift's tip.
    row.view<ChooseGiftAwardView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
