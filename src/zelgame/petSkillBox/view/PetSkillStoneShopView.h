// The stone shop: three offers of stones, each with its free buys, else for gold behind the safety lock.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetSkillStoneShopView.h"
#include "platform/base/Owner.h"

struct StoneShopOffer;

class PetSkillStoneShopView : public View<layout::PetSkillStoneShopView> {
public:
    using View::View;

    void active();
    void deactive() override;

    /// "灵玉x" and the count written short: 3千, 1.5万, 100万.
    static std::string titleOf(std::int64_t stones);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void drawOffers();
    void drawOffer(const StoneShopOffer& offer);
    void drawCosts();
    void drawStones();
    void buy(int offerId);
    void onShopUpdate();
    void playPurchase(int offerId);

    std::int64_t _myStoneCnt = 0;
    Owner _purchase;
};
