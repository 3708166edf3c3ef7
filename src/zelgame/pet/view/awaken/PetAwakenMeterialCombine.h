// Walks down the recipe tree of one awaken item: the path from the item to the chosen node, the chosen node's recipe
// with what the bag holds, and the compose and auto-compose requests.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "core/mvc/RequestLatch.h"
#include "layout/PetAwakingMaterialCombine.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct BagRefreshInfo;

namespace Event {
struct PetAwakenCombine;
}

class PetAwakenMeterialCombine : public View<layout::PetAwakingMaterialCombine> {
public:
    using View::View;

    /// The root item; the pet is the one that the item is composed for, and its tip opens again once it is made.
    void active(const Pet& pet, int tid);
    void deactive() override;

    /// The companion and the root item it was opened with, to open it again with them.
    const Pet& getPet() const { return _pet; }
    int getRoot() const { return _root; }
    /// From the root to the chosen item.
    const std::vector<int>& getPath() const { return _path; }
    int getChosen() const { return _chosen; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void addPathCell(int tid);
    void selectPathCell(int place);
    void showRecipe(int tid);
    void showChild(const layout::PetAwakingMaterialCombine::Children::Child& cell, int tid, std::int64_t count);
    void onChildClick(int place);
    void onPathClick(int place);
    void onCompose(bool isAuto);
    void onComposed(const Event::PetAwakenCombine& event);
    void afterCompose(int tid);
    void onBagRefresh(const BagRefreshInfo& change);

    Pet _pet;
    int _root = 0;
    int _chosen = 0;
    std::vector<int> _path;
    std::vector<int> _ingredients;
    /// One compose until its show has ended; a refusal frees it by time.
    RequestLatches _composing;
};
