// The packets of the item protocol that belong to other features, and are handed on unchanged.
#pragma once

#include "protocol/PropsProtocol.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"

// Passes each packet to the controller of the feature that owns it, by reference and within the
// same call. It names no model and keeps no state, so the order of packets matters only to the
// receivers. A change in how a packet is treated belongs in the receiving controller.
class ItemRelays : public Topic<ItemRelays> {
public:
    // The receiving method starts with get, not on, although it takes the packet like the others.
    void onSCEquipSuitInfo(const SC_EQUIP_SUIT_INFO& packet) { ForgingController::get().getSCEquipSuitInfo(packet); }
    void onSCItemConvert(const SC_ITEM_CONVERT& packet) { ForgingController::get().onSCItemConvert(packet); }

    void onSCGemStoneInfo(const SC_GEM_STONE_INFO& packet) { EquipGemController::get().onSCGemStoneInfo(packet); }

    // The four treasure box packets all go to the lottery box feature.
    void onSCTreasureBoxInfo(const SC_TREASURE_BOX_INFO& packet) {
        LotteryBoxController::get().onSCTreasureBoxInfo(packet);
    }
    void onSCTreasureBoxDraw(const SC_TREASURE_BOX_DRAW& packet) {
        LotteryBoxController::get().onSCTreasureBoxDraw(packet);
    }
    void onSCTreasureBoxGetWishAward(const SC_TREASURE_BOX_GET_WISH_AWARD& packet) {
        LotteryBoxController::get().onSCTreasureBoxGetWishAward(packet);
    }
    void onSCTreasureBoxExchangePet(const SC_TREASURE_BOX_EXCHANGE_PET& packet) {
        LotteryBoxController::get().onSCTreasureBoxExchangePet(packet);
    }

    // The destiny box packets and the nine-day treasure packets below share one controller.
    void onSCDestinyBoxFinish(const SC_DESTINY_BOX_FINISH& packet) {
        DestinyGiftBoxController::get().onSCDestinyBoxFinish(packet);
    }
    void onSCDestinyBoxPanel(const SC_DESTINY_BOX_PANEL& packet) {
        DestinyGiftBoxController::get().onSCDestinyBoxPanel(packet);
    }
    void onSCDestinyBoxDraw(const SC_DESTINY_BOX_DRAW& packet) {
        DestinyGiftBoxController::get().onSCDestinyBoxDraw(packet);
    }
    void onSCDestinyBoxDrawLog(const SC_DESTINY_BOX_DRAW_LOG& packet) {
        DestinyGiftBoxController::get().onSCDestinyBoxDrawLog(packet);
    }
    // Has its own handler apart from onSCDestinyBoxFinish, so the receiver can tell which of the
    // two activities has finished.
    void onSCNineDayTreasureFinish(const SC_NINE_DAY_TREASURE_FINISH& packet) {
        DestinyGiftBoxController::get().onSCNineDayTreasureFinish(packet);
    }
    void onSCNineDayTreasure(const SC_NINE_DAY_TREASURE& packet) {
        DestinyGiftBoxController::get().onSCNineDayTreasure(packet);
    }
    void onSCNineDayTreasureLog(const SC_NINE_DAY_TREASURE_LOG& packet) {
        DestinyGiftBoxController::get().onSCNineDayTreasureLog(packet);
    }
    void onSCNineDayTreasurePanel(const SC_NINE_DAY_TREASURE_PANEL& packet) {
        DestinyGiftBoxController::get().onSCNineDayTreasurePanel(packet);
    }
};
