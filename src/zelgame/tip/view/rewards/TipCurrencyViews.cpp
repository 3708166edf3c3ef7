/*
 * Two windows for a missing currency. The first asks whether to recharge and opens the recharge
 * window on consent. The second sets its texts by the kind of currency, builds one button for each
 * way to earn it and places its panel near the touched point; a pressed button either runs the
 * way's own function or closes the windows on top and follows the way's link.
 */
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"

#include <algorithm>
#include <array>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/view/TipPlacement.h"

namespace {

using TipDefine::GoldType;

struct CurrencyTexts {
    GoldType kind;
    int title;
    int closingLine;
};

// The full and unfull kinds of one currency share their texts; they are separate rows because
// waysPanelOffset tells them apart.
constexpr std::array CURRENCY_TEXTS{
    CurrencyTexts{GoldType::UnFullBindGold, text::EarnBindGold, text::AboutBindGold},
    CurrencyTexts{GoldType::FullBindGold, text::EarnBindGold, text::AboutBindGold},
    CurrencyTexts{GoldType::UnFullSilver, text::EarnCopper, text::AboutCopper},
    CurrencyTexts{GoldType::FullSilver, text::EarnCopper, text::AboutCopper},
    CurrencyTexts{GoldType::PetPVPFame, text::EarnFame, text::AboutFame},
    CurrencyTexts{GoldType::Fame, text::EarnFame, text::AboutFame},
    CurrencyTexts{GoldType::Honor, text::EarnHonor, text::AboutHonor},
    CurrencyTexts{GoldType::GuildDonate, text::EarnGuildDonate, text::AboutGuildDonate},
    CurrencyTexts{GoldType::Essence, text::EarnEssence, text::AboutEssence},
    CurrencyTexts{GoldType::SkillChip, text::EarnSkillChip, text::AboutSkillChip},
    CurrencyTexts{GoldType::NewYearPoints, text::EarnNewYearPoints, text::AboutNewYearPoints},
    CurrencyTexts{GoldType::LanternFestival, text::EarnLanternFestival, text::AboutLanternFestival},
    CurrencyTexts{GoldType::Feats, text::EarnFeats, text::AboutFeats},
    CurrencyTexts{GoldType::Soul, text::EarnSoul, text::AboutSoul},
    CurrencyTexts{GoldType::QingYuanCard, text::EarnQingYuanCard, text::AboutQingYuanCard},
    CurrencyTexts{GoldType::LianXiangJade, text::EarnLianXiangJade, text::AboutLianXiangJade},
    CurrencyTexts{GoldType::ForceFeats, text::EarnForceFeats, text::AboutForceFeats},
    CurrencyTexts{GoldType::XianLing, text::EarnXianLing, text::AboutXianLing},
};

/// Where the panel's centre lies from the point that was touched.
engine::Vec2 waysPanelOffset(GoldType kind) {
    switch (kind) {
        case GoldType::UnFullBindGold: return {-120, 120};
        case GoldType::FullBindGold: return {-110, 120};
        case GoldType::FullSilver: return {110, 120};
        case GoldType::PetPVPFame: return {0, -200};
        default: return {100, 120};
    }
}

}  // namespace

void TipGoldNoEnoughView::bindAllEvents() {
    bindEvent(_ui.btn_close, &TipGoldNoEnoughView::close);
    bindEvent(_ui.btnCancel, &TipGoldNoEnoughView::close);
    bindEvent(_ui.btnSure, [this] {
        ChargeController::get().openEnter();
        close();
    });
}

void TipGoldNoEnoughView::onCreate() {
    _ui.labText->setText(lang(text::RechargeAsk));
}

void TipHowToBeRich::active(GoldType kind, const std::vector<CurrencyWay>& ways, engine::Vec2 point) {
    initUI(kind);
    // The list keeps its buttons between openings, so the old ones go first.
    _ui.panel.listWays->clearItems();
    for (const CurrencyWay& way : ways) {
        const auto button = _ui.panel.listWays->addItem<layout::Howtoberich::Panel::Way>();
        button.btnWay->setText(way.name);
        // The way is captured by copy, since the caller's list need not outlive this call.
        bindEvent(button.btnWay, [this, way] { follow(way); });
    }
    constexpr float UNDER_CURRENCY_BAR = 660;
    const engine::Size size = _ui.panel->getSize();
    const engine::Vec2 centre = point + waysPanelOffset(kind);
    // The offset leads to the panel's centre, while the placing wants its corner, hence the half
    // sizes. The upper bound keeps the top edge at 660 or below: a centre at y 620 with a height
    // of 400 would give 420, which becomes 260.
    placeOnScreen(*Ptr<zel::Widget>(_ui.panel),
                  {centre.x - size.width / 2, std::min(centre.y - size.height / 2, UNDER_CURRENCY_BAR - size.height)});
}

void TipHowToBeRich::initUI(GoldType kind) {
    // A kind without a row leaves both texts as they were.
    for (const CurrencyTexts& texts : CURRENCY_TEXTS) {
        if (texts.kind != kind) continue;
        _ui.panel.labTitle->setText(lang(texts.title));
        _ui.panel.labClosing->setText("<font align = 'center'>" + lang(texts.closingLine) + "</font>");
    }
}

// Works on its own copy of the way, which stays valid even if closing the window drops the button
// that passed it.
void TipHowToBeRich::follow(CurrencyWay way) {
    // A way with its own function does only that; closing this window is then left to the
    // function.
    if (way.func) return way.func();
    close();
    // If the target window is open already, it is left alone with the windows over it. The Hook
    // source is exempt and has its link followed in any case.
    if (way.linkID != BagDefine::Source::Hook && game().ui().isOpened(way.turnView)) return;
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    PropsController::get().openGetWayLink({.id = way.linkID});
}
