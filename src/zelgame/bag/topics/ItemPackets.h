// The packets about the stores, equipment, dresses and gems.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/PropsProtocol.h"

// The name is enough here; the handlers' source includes the full class, which they need to call
// the model.
class BagModel;

// Takes the packets whose effects are handled within this topic, with BagModel as the model that
// getModel gives. It has no fields, so anything worth keeping goes into a model.
class ItemPackets : public Topic<ItemPackets, BagModel> {
public:
    void onSCBagData(const SC_BAG_DATA& packet);
    void onSCBagUpdate(const SC_BAG_UPDATE& packet);
    void onSCOpenGift(const SC_OPEN_GIFT& packet);
    void onSCAssetsGet(const SC_ASSETS_GET& packet);
    // The packet's arrival is the whole signal; its contents are not read.
    void onSCPutEquipRes(const SC_PUT_EQUIP_RES&);
    void onSCEquipResolveRes(const SC_EQUIP_RESOLVE_RES& packet);
    void onSCEquipStrength(const SC_EQUIP_STRENGTH& packet);
    void onSCEquipStrengthRes(const SC_EQUIP_STRENGTH_RES& packet);
    void onSCEquipStrSuit(const SC_EQUIP_STR_SUIT& packet);
    void onSCDressList(const SC_DRESS_LIST& packet);
    void onSCDressStren(const SC_DRESS_STREN& packet);
    void onSCDressAdd(const SC_DRESS_ADD& packet);
    void onSCGemStonePutOn(const SC_GEM_STONE_PUT_ON& packet);

    // The client has no use for these two.
    void onSCDrugBagInfo(const SC_DRUG_BAG_INFO&) {}
    void onSCGemStonePutOff(const SC_GEM_STONE_PUT_OFF&) {}
};
