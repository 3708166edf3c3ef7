/*
 * Loads data tables on demand and decides which store is the current one. Stores and Readings
 * enter a shared list as they are made and leave it as they are destroyed, and the last entry is
 * current. The list has no lock.
 */
#include "core/managers/TableStore.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/managers/Table.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/net/codec/TableFile.h"

namespace {

// A store can stand here several times, once for itself and once for each Reading of it.
std::vector<TableStore*>& liveTableStores() {
    static std::vector<TableStore*> stores;
    return stores;
}

std::unique_ptr<TableBase> loadTable(const FileSystem& files, const TableInfo& info) {
    const std::string path = fmt::format("config/{}.bin", info.name);
    const auto file = files.read(path);
    if (!file) fail("missing data table " + path);
    const auto rows = ZV::unpackTableFile(*file);
    auto loaded = info.create();
    if (!rows || !loaded->load(*rows)) fail("corrupt data table " + path);
    return loaded;
}

}  // namespace

struct TableStore::Slot {
    TableInfo info;
    std::unique_ptr<TableBase> loaded;
};

TableStore::TableStore(const FileSystem& files, Ptr<const Callback<std::string()>> playerName)
    : _files(files), _playerName(playerName) {
    // Each declared table gets an empty slot; no file is read yet.
    for (const TableInfo& info : allTables()) _slots.emplace(info.name, std::make_unique<Slot>(Slot{info, nullptr}));
    liveTableStores().push_back(this);
}

TableStore::~TableStore() {
    // Removes every entry of this store, including those made by a Reading.
    std::erase(liveTableStores(), this);
}

TableStore::Reading::Reading(TableStore& store) : _store(store) {
    liveTableStores().push_back(&store);
}

TableStore::Reading::~Reading() {
    auto& stores = liveTableStores();
    // Searches from the back to drop the newest entry. With server, client, server in the list,
    // the third goes, the server's own first entry stays, and the client is current again.
    const auto last = std::ranges::find(stores.rbegin(), stores.rend(), &_store);
    // The base of a reverse iterator lies one element further on, hence the step by std::next
    // before erasing.
    if (last != stores.rend()) stores.erase(std::next(last).base());
}

TableStore& TableStore::current() {
    ensure(!liveTableStores().empty(), "a data table is read while there is no TableStore");
    return *liveTableStores().back();
}

const TableBase& TableStore::get(std::string_view name, std::string_view rowForm) {
    const auto found = _slots.find(name);
    if (found == _slots.end() || found->second->info.rowForm != rowForm) {
        fail(fmt::format("no data table config/{} with rows of {}", name, rowForm));
    }
    Slot& slot = *found->second;
    // When loading throws, the slot stays empty and the next request tries again.
    if (!slot.loaded) slot.loaded = loadTable(_files, slot.info);
    return *slot.loaded;
}

bool TableStore::isLoaded(std::string_view name) const {
    const auto found = _slots.find(name);
    return found != _slots.end() && found->second->loaded;
}
