// Decides which of the bag's items are offered in the quick-use popup, and keeps their queue.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "zelgame/moduleNotifi/prompts/PromptKinds.h"
#include "zelgame/moduleNotifi/prompts/PromptQueue.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct BagRefreshInfo;

class ItemPrompts {
public:
    const PromptQueue& getQueue() const { return _waitNotifiList; }

    // The full checks, each of one part of the bag.
    void checkNotifiUse();
    void checkRoleEquipList();
    void checkPetEquipList();
    /// A book that has just arrived is preferred.
    void checkPetExpBook(ItemList newBooks = {});
    void checkGrowthFunc();
    /// Whether the bag holds a level-up item for the player's level.
    bool checkLvUpProp();
    void checkDress();
    void checkArtifact();

protected:
    void removeAllNotifi();
    /// Opens or refreshes the popup, or closes it where no prompts are wanted.
    void tryShowNotificationView();
    void adjustViewShowData();

    /// What the popup stands aside for: hidden, not closed, and hidden too when it opens meanwhile.
    enum class Aside { Flight, GiftWindow, Story, FunctionMenu, Popup };
    void standAside(Aside reason, bool stands);
    void setVoicesOn(bool areOn);

    void bagUpdateRemoveNotifi(const ItemList& removed);
    void bagUpdateUpdateNotifi(const std::vector<ItemId>& changedIds);
    void bagUpdateAddNotifi(const BagRefreshInfo& change);
    void removeAllPetEquipAndReCheck();
    /// Takes away the waiting gems that no open hole would now be the better for.
    void removeGemsWithoutBetterHole();

private:
    using Kinds = std::set<PromptKind>;

    void showPropsNotification(GetPropNotifiEntry entry);
    /// Whether any waiting entry was of such an item.
    bool removeNotifi(const std::function<bool(const PropsVo&)>& matches);
    bool removeKind(PromptKind kind);
    bool removeTemplate(int tid);

    static bool checkPropCanBatchUse(const PropsVo& item);
    static bool checkPropCanAutoUse(const PropsVo& item);
    /// For a dress, an appearance, a gem or a card: whether using it would bring anything.
    static bool isWorthUsing(const PropsVo& item);
    void offerStepMaterial(PromptKind kind, bool withVoice);
    void tryPlayAudio(const std::string& voice);
    /// Offers it if the rule of its kind allows.
    void offer(const Item& item, bool withVoice = false);
    void offerStock(const PropsVo& sample);
    void onArrival(const Item& item, std::int64_t added);
    void runChecks(const Kinds& kinds);

    void onPlayerEquipArrival(ItemList pieces);
    void offerPetEquip(ItemList pieces);
    void checkPropIsPetEquip(const Item& piece);
    static void checkBagDecomposeRedHot();

    static int getCanUseGirlCardCount();
    static bool checkCanUseGirlCard();
    void onCardArrival(const Item& card, std::int64_t added);
    static int getFixPetExpBookPetIndex();

    bool isAside() const;

    PromptQueue _waitNotifiList;
    std::set<Aside> _asideFor;
    bool _hasInit = false;
    /// By voice: the server time of its last play.
    std::map<std::string, std::int64_t> _playAudioTimeDic;
    Owner _delayShowNotifi;
};
