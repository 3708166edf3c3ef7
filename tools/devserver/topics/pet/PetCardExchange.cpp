/*
 * Trades a row's material for its pet card and answers each request with one result code. The
 * function being open, the row existing and the bag having room are all checked before anything is
 * taken, so those refusals cost the player nothing. Only then is the material taken and the card
 * given. A Gm command stocks the bag with the materials of the table's rows.
 */
#include "devserver/topics/pet/PetCardExchange.h"

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "schema/pet_draw.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

// These numbers go to the client as the result, so changing one changes the protocol.
enum Result { Exchanged = 0, UnknownRow = 1, MaterialShort = 2, BagFull = 3, Closed = 4 };
constexpr int KIT_MATERIALS = 100;

}  // namespace

PetCardExchange::PetCardExchange(Server& server) : Topic(server) {
    server.on(this, &PetCardExchange::onExchange);
    server.topic<Gm>().add("美人", "美人兑换材料", "exchangekit", [this](Session& session, const Gm::Arguments&) {
        // The gift is a full 100 and not the difference: a count of 40 becomes 140, while 100 or
        // more is left alone.
        for (const BeautyBoxExchangeCfgRow& row : ConfigManager::getBeautyBoxExchangeCfg())
            if (_server.topic<Bag>().count(session, row.need_item_tid) < KIT_MATERIALS)
                _server.topic<Bag>().give(session, row.need_item_tid, KIT_MATERIALS);
    });
}

void PetCardExchange::onExchange(Session& session, const CS_BEAUTY_BOX_EXCHANGE& request) {
    // The exchange belongs to the draws: every way to it waits for their function.
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::BeautyLottery, CS_BEAUTY_BOX_EXCHANGE::ID))
        return session.send(SC_BEAUTY_BOX_EXCHANGE_RETURN{.result = Closed});
    const auto row = ConfigManager::getBeautyBoxExchangeCfg(request.id);
    if (!row) return session.send(SC_BEAUTY_BOX_EXCHANGE_RETURN{.result = UnknownRow});
    // A card that went by mail would leave the window without a word: the player makes room first.
    if (!Bag::hasRoomFor(*session.character, {.tid = row->pet_item_tid, .num = 1})) {
        session.refuse(CS_BEAUTY_BOX_EXCHANGE::ID, text::BagIsFull);
        return session.send(SC_BEAUTY_BOX_EXCHANGE_RETURN{.result = BagFull});
    }
    Bag& bag = _server.topic<Bag>();
    // The take is both the test and the payment, so it has to succeed before the card is given.
    if (!bag.take(session, row->need_item_tid, row->need_item_num))
        return session.send(SC_BEAUTY_BOX_EXCHANGE_RETURN{.result = MaterialShort});
    bag.give(session, row->pet_item_tid, 1, BagDefine::SourceType::PetExchange);
    session.send(SC_BEAUTY_BOX_EXCHANGE_RETURN{.result = Exchanged});
}

}  // namespace dev
