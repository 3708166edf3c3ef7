// The dreamland boss's window: the boss at the centre with its seven dream stages round it and the player's formation
// standing before them, the boss's state, the time, the cool-down with its buy-off, the top ten and the awards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/mvc/BaseView.h"
#include "layout/BeautyDreamtaleMain.h"
#include "zelgame/petDreamland/model/PetDreamlandConst.h"

class PetObject;

class PetDreamlandView : public View<layout::BeautyDreamtaleMain> {
public:
    explicit PetDreamlandView(const ViewContext& context);
    ~PetDreamlandView() override;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void drawBoss();
    void drawTime();
    void drawFightButton();
    void drawRankPanel();
    void drawTopTen();
    void drawMine();
    void drawRanks();
    void drawCooldown();
    void drawPets();
    void showStage();
    void removeStage();
    void onFight();
    void onClearCd();

    std::array<std::unique_ptr<PetObject>, PetDreamlandConst::FIGHT_NUM> _pets;
    std::int64_t _lastRefresh = 0;
    std::int64_t _lastLines = 0;
    int _frames = 0;
};
