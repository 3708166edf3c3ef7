// What the player holds: gaining and losing items, tidying and destroying. Currencies and experience count as items.
#pragma once

#include <optional>

#include "devserver/server/Server.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"

struct ItemDataRow;

namespace dev {

class Bag : public Topic {
public:
    static constexpr int BAG = BagDefine::BagType::BAG;
    static constexpr int WORN = BagDefine::BagType::EQUIP;
    /// Slots of the bag.
    static constexpr int CAPACITY = 200;

    explicit Bag(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    /// What a gap may have changed (a gain whose news went out as the link was cut) comes again whole.
    void onResume(Session& session) override { onEntry(session); }

    /// `source` is a BagDefine::SourceType. What is unknown is left out; what finds no room in the bag goes to the
    /// mailbox.
    void give(Session& session, int tid, std::int64_t count, int source = BagDefine::SourceType::GM);
    /// `params` go with each item made, such as where a drop fell.
    void give(Session& session, const std::vector<RewardRecord>& rewards, int source,
              const std::vector<std::int64_t>& params = {});
    /// Pieces made before, such as what a guild hands on: they keep their random attributes, in the bag and in the
    /// mailbox where the bag has no room. Without attributes it is an ordinary `give`.
    void giveMade(Session& session, const RewardRecord& reward, const std::vector<RandomAttr>& attributes, int source);
    /// The random attributes that a new piece of the template is made with; none for one that has no row.
    std::vector<RandomAttr> rollAttributes(int tid);
    /// The items of a row of the game's award table, which it gives back; nothing for an id that has no row.
    std::vector<RewardRecord> giveAward(Session& session, int awardId, int source);
    /// False, and nothing is taken, when there is less of it that has not expired.
    bool take(Session& session, int tid, std::int64_t count);
    /// Gives back what a use of an item did not spend, bound and timed as the stack that the use took it from: a
    /// bound or expiring item comes back neither free nor lasting.
    void handBack(Session& session, int tid, std::int64_t count);
    /// The stack that a use takes its items from, while the use runs; none otherwise.
    std::optional<ItemRecord> inUse;
    /// What has expired counts for nothing.
    std::int64_t count(Session& session, int tid) const;
    bool isExpired(const ItemRecord& item) const;
    /// The jump items, which are still exchanged once they have expired.
    static bool isExchangedOnceExpired(int tid);
    /// The first stack of the template that has not expired, as a use by template would take from it; none without.
    Ptr<ItemRecord> findLasting(Character& character, int tid) const;
    /// Whether the bag takes the whole of it, in stacks it holds or in free slots, so that none would go by mail.
    static bool hasRoomFor(Character& character, const RewardRecord& reward);
    /// The free slots that giving all of them would fill, after topping up the stacks held: a currency and experience
    /// take none.
    static int slotsNeededFor(Character& character, const std::vector<RewardRecord>& rewards);
    /// A currency is held as an amount, not in a slot, and is neither bound nor free.
    static bool isCurrency(int tid);
    /// Whether the bag holds `times` of every material together: a template named twice needs both counts.
    bool holdsAll(Session& session, const std::vector<RewardRecord>& materials, std::int64_t times = 1) const;
    /// Takes `times` of every material, or nothing when the bag does not hold them all.
    bool takeAll(Session& session, const std::vector<RewardRecord>& materials, std::int64_t times = 1);

    // For single pieces, such as equipment that goes to a pet and comes back.
    static std::vector<ItemRecord>& items(Character& character, int kind = BAG);
    static Ptr<ItemRecord> find(Character& character, ItemId id, int kind = BAG);
    /// Takes some of a stack, by default all, and gives it as it was.
    std::optional<ItemRecord> remove(Session& session, ItemId id, std::optional<std::int64_t> count = {},
                                     int kind = BAG);
    /// Into the first free slot of the bag, even beyond its capacity; under a new id when the bag holds one of its id.
    void put(Session& session, ItemRecord item);

    // For onCreate, when there is no client to tell.
    void stock(Character& character, const RewardRecord& reward);

    /// One use of an item, which has been taken from the bag: its template and how many.
    Signal<Session&, const ItemDataRow&, std::int64_t> used;
    /// Just before `used`: the stack that the item is taken from, as it was.
    Signal<Session&, const ItemRecord&> takenForUse;
    /// The template and count of whatever was given.
    Signal<Session&, int, std::int64_t> gained;

private:
    void onTidy(Session& session, const CS_BAG_TIDY&);
    void onDestroy(Session& session, const CS_BAG_DESTORY& request);

    void addGmCommands();
    struct Stored {
        /// The stacks that have changed.
        std::vector<ItemRecord> changed;
        /// How many found no room.
        std::int64_t left = 0;
    };

    Stored store(Character& character, const RewardRecord& reward);
    /// Mails what found no room in the bag.
    void mailOverflow(Character& character, const std::vector<RewardRecord>& overflow);
    ItemRecord makeItem(Character& character, const ItemDataRow& row);
};

}  // namespace dev
