// What an item is, whoever holds it: its row of `item_data`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "schema/item_data.h"

/// One line of an item's list of ways to get it.
struct GetWay {
    std::string caption;
    /// A BagDefine::Source.
    int link = 0;
    std::optional<int> argument{};
};

/// The currency that a card yields, whose coins fly when it is used.
enum class CoinKind { None, Gold, BindGold };

class ItemTemplate {
public:
    /// Throws when there is no such row.
    explicit ItemTemplate(int tid);

    int getTid() const { return itemTid; }
    const std::string& getName() const { return configData->name; }
    int getType() const { return configData->type; }
    int getSubtype() const { return configData->subtype; }
    int getSort() const { return configData->sort; }
    int getMinlv() const { return configData->minlv; }
    int getMinRebornLv() const { return configData->rein_lv; }
    std::int64_t getMaxnum() const { return configData->maxnum; }
    bool getUseall() const { return configData->useall > 0; }
    /// The quality that windows show.
    int getDefaultcolor() const { return configData->defaultcolor; }
    bool getDestroyable() const { return configData->destroyable != 0; }
    int getIcon() const { return configData->icon; }
    int getIconType() const { return configData->icontype; }
    int getFrameType() const { return configData->item_frame_type; }
    bool getShowItemEffect() const { return configData->need_effect == 1; }
    int getUicode() const { return configData->uicode; }
    const std::string& getItemkind() const { return configData->itemkind; }
    const std::string& getItemDes() const { return configData->itemdes; }
    const std::string& getGetdes() const { return configData->getdes; }
    const std::string& getConnect() const { return configData->connect; }
    const std::vector<IntList>& getLinkArgs() const { return configData->link_args; }
    int getEffect() const { return configData->effect; }
    const std::vector<int>& getEffectParam() const { return configData->effect_param; }
    /// Counted from 1.
    std::optional<int> getEffectParam(int position) const;
    const std::string& getUsecon() const { return configData->usecon; }
    int getTabid() const { return configData->tabid; }
    bool getFastuse() const { return configData->fastuse > 0; }
    bool getIsDirectUse() const { return configData->is_direct_use > 0; }
    bool getIsAutoUse() const { return configData->is_autouse > 0; }
    int getDropType() const { return configData->drop_type; }
    int getMarketType() const { return configData->market_ftype; }

    /// Also reborn equipment.
    bool isPetEquip() const;
    bool isMaterial(int subtype) const;
    CoinKind getCoinKind() const;
    std::string getIconPath() const;
    /// Empty when there is no way. The link to a stage of the awakening dungeon gives one line for each stage.
    std::vector<GetWay> getGetWays() const;
    /// Whether the player, or for their equipment the best of the pets, has the level that it needs.
    bool getIsCanUse() const;

    int itemTid;
    Ptr<const ItemDataRow> configData;
};
