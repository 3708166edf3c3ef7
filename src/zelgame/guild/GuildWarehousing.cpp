// The guild controller's warehouse: the window's entry, its requests and the answers.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildAnswers.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/warehouse/GuildWareHouse.h"

namespace {

// Also the index of the success text in the table below, so the two must stay in step.
constexpr int WAREHOUSE_APPLY_SENT = 0;
// The position in each table is the server's answer code, so entries may not be reordered. The
// codes differ by request: code 2 means WarehouseNotOfficer here and for an assignment, but
// WarehouseMoreThanHeld for a grant.
constexpr int WAREHOUSE_APPLY_RESULTS[]{text::WarehouseApplySent,   text::WarehouseItemGone,
                                        text::WarehouseNotOfficer,  text::WarehouseMoreThanHeld,
                                        text::EmptyOrForbiddenText, text::WarehouseApplyNotAllowed};
// Agrees with the table above for codes 1 to 3; code 4 has its own meaning here.
constexpr int WAREHOUSE_ASSIGN_RESULTS[]{text::WarehouseAssigned, text::WarehouseItemGone, text::WarehouseNotOfficer,
                                         text::WarehouseMoreThanHeld, text::WarehouseMemberMayNotReceive};
// Has no entry for an item that is gone, which moves the shared texts down by one:
// WarehouseNotOfficer is code 1 here, not 2.
constexpr int WAREHOUSE_AGREE_RESULTS[]{text::WarehouseApplyGranted, text::WarehouseNotOfficer,
                                        text::WarehouseMoreThanHeld, text::GuildRequestNoLongerValid};

}  // namespace

// Opens under the same conditions as the donation window. No request is sent from here.
void GuildController::openGuildWareHouse() {
    if (!mayOpenActivity()) return;
    game().ui().open<GuildWareHouse>();
}

// The answer goes through onSCGuildWarehouse to the model, which then asks for the capacity as
// well, so one page request leads to two messages.
void GuildController::sendGuildWarehouse(int page) {
    sendNetMsg(CS_GUILD_WAREHOUSE{.page = page});
}

// Called by GuildModel::initGuildWareHouse for every page that arrives.
void GuildController::sendGuildWarehouseCapacity() {
    sendNetMsg(CS_GUILD_WAREHOUSE_CAPACITY{});
}

void GuildController::sendGuildWarehouseApply(std::int64_t entryId, std::int64_t count, const std::string& reason) {
    sendNetMsg(CS_GUILD_WAREHOUSE_APPLY{.id = entryId, .num = count, .reason = reason});
}

// Takes the id of the application, not that of the warehouse entry used by sendGuildWarehouseApply
// and sendGuildWarehouseAssign.
void GuildController::sendGuildWarehouseApplyAgree(std::int64_t applyId) {
    sendNetMsg(CS_GUILD_WAREHOUSE_APPLY_AGREE{.apply_id = applyId});
}

void GuildController::sendGuildWarehouseApplyRefuse(std::int64_t applyId) {
    sendNetMsg(CS_GUILD_WAREHOUSE_APPLY_REFUSE{.apply_id = applyId});
}

void GuildController::sendGuildWarehouseAssign(std::int64_t entryId, std::int64_t count, const std::string& playerId) {
    sendNetMsg(CS_GUILD_WAREHOUSE_ASSIGN{.id = entryId, .num = count, .player_id = playerId});
}

// The date parts go out as given, so the caller must already count the months as the server does.
void GuildController::sendGuildWarehouseAssignList(int year, int month, int day) {
    sendNetMsg(CS_GUILD_WAREHOUSE_ASSIGN_LIST{.year = year, .month = month, .day = day});
}

void GuildController::onSCGuildWarehouse(const SC_GUILD_WAREHOUSE& packet) {
    getModel().initGuildWareHouse(packet.page, packet.max_page, packet.list);
}

void GuildController::onSCGuildWarehouseCapacity(const SC_GUILD_WAREHOUSE_CAPACITY& packet) {
    getModel().setGuildWareHouseCapacity(packet.count);
}

// The number of applications is taken over on code 0 alone; a refusal leaves the stored one
// standing. The model is written before the window is refreshed, so that the window can read the
// new number. The text is shown for success and refusal alike.
void GuildController::onSCGuildWarehouseApply(const SC_GUILD_WAREHOUSE_APPLY& packet) {
    if (packet.code == WAREHOUSE_APPLY_SENT) {
        getModel().wareHouseApplyTimes = packet.times;
        if (const auto view = game().ui().findView<GuildWareHouse>()) view->refreshApplyTimes();
    }
    GuildAnswers::show(WAREHOUSE_APPLY_RESULTS, packet.code);
}

void GuildController::onSCGuildWarehouseApplyAgree(const SC_GUILD_WAREHOUSE_APPLY_AGREE& packet) {
    GuildAnswers::show(WAREHOUSE_AGREE_RESULTS, packet.code);
}

void GuildController::onSCGuildWarehouseAssign(const SC_GUILD_WAREHOUSE_ASSIGN& packet) {
    GuildAnswers::show(WAREHOUSE_ASSIGN_RESULTS, packet.code);
}

void GuildController::onSCGuildWarehouseAssignList(const SC_GUILD_WAREHOUSE_ASSIGN_LIST& packet) {
    getModel().initGuildWareHouseAssignList(packet.list);
}

// Beyond storing the list, the model sets the warehouse flag by whether it is empty.
void GuildController::onSCGuildWarehouseApplyList(const SC_GUILD_WAREHOUSE_APPLY_LIST& packet) {
    getModel().initGuildWareHouseApplyList(packet.list);
}

void GuildController::onSCGuildWarehouseApplyPlayer(const SC_GUILD_WAREHOUSE_APPLY_PLAYER& packet) {
    getModel().initMyGuildWareHouseApplyList(packet.list);
}
