/*
 * Shows the pet artifacts in two windows: a list with one row for each pet position, and a tip for
 * a single artifact. Each row has a head for the pet and two cells, one for each kind of artifact;
 * a click on a cell opens the tip, wears the item or leads to the pet window, depending on what
 * the position holds. The tip takes an id and two flags that choose its foot: upgrade buttons,
 * ways to get the artifact, or nothing. Both windows read PetModel afresh whenever they are
 * filled, and ways out of the tip close the list behind it too.
 */
#include "zelgame/tip/view/pet/TipArtifactViews.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/pettips.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipOpening.h"

namespace {

constexpr int SPORTS = PetConst::ArtifactType::Sports;
constexpr int BOSS = PetConst::ArtifactType::Boss;
constexpr int TEN_THOUSAND = 10000;
// The states of the tip's foot, as the layout numbers them.
constexpr int STATE_WAYS = 0;
constexpr int STATE_BUTTONS = 1;
constexpr int STATE_EMPTY = 10;
// These go to the upgrade window as its type and choose between raising the level and raising the
// stars.
constexpr int LEVEL_MODE = 1;
constexpr int STAR_MODE = 2;
// The list's clicks lead into the pet window only while this view is open.
constexpr const char* NATURE_VIEW = "NatureView";
constexpr float HEAD_SCALE = 0.8F;

// What sets the two kinds apart on screen: the effect behind the icon, the ring around it, their
// offsets and the state of the kind's mark.
struct KindLook {
    int background;
    engine::Vec2 backgroundOffset;
    int topIconState;
    int ring;
    engine::Vec2 ringOffset;
};
const KindLook SPORTS_LOOK{70172, {-40, -20}, 1, 70174, {3, 0}};
const KindLook BOSS_LOOK{70173, {-20, -20}, 0, 70175, {0, 10}};

const KindLook& lookOf(int kind) {
    // Whatever is not the sports kind takes the look of the boss kind, so a third kind would need
    // a case here.
    return kind == SPORTS ? SPORTS_LOOK : BOSS_LOOK;
}

std::string colored(const std::string& color, const std::string& text) {
    return "<font color = " + color + ">" + text + "</font>";
}

std::string activation(int starLevel, int needed, const std::string& closed) {
    // With 2 needed, star 1 gives the closed text and star 2 or more the activated one.
    return starLevel >= needed ? colored("#00de2b", "已激活") : colored("#c4af93", closed);
}

void closeList() {
    closeIfOpen("TipArtifactListView");
}

}  // namespace

void TipArtifactView::onCreate() {
    // The height is taken once, before showBottom can change it, and is the measure it goes back
    // to each time.
    _listHeight = _ui.panel.listAttrs->getSize().height;
}

void TipArtifactView::bindAllEvents() {
    bindEvent(_ui.panel.bottom.btnLevelUp, [this] { openUpgrade(LEVEL_MODE); });
    bindEvent(_ui.panel.bottom.btnStarUp, [this] { openUpgrade(STAR_MODE); });
}

void TipArtifactView::resetData(int artifactId, bool isGet, bool isShowUpBtn) {
    _artifactId = artifactId;
    _isGet = isGet;
    _isShowUpBtn = isShowUpBtn;
    refreshVeiw();
}

void TipArtifactView::refreshVeiw() {
    const auto medal = PetModel::get().getArtifactVo(_artifactId);
    const auto item = medal ? medal->getArtifactItemCfgData() : nullptr;
    // Without an artifact or its item row nothing is touched. The functions called below rely on
    // this check and use the item without one of their own.
    if (!item) return;
    const auto& panel = _ui.panel;
    panel.head.labUse->setText(item->usecon);
    panel.head.labName->setText(item->name);
    showDecoration(*medal);

    const std::int64_t fight = medal->getArtifactFight();
    // The fitted pets' share is the artifact's power times the combine number: power 100 with 3
    // shows +100, +300 and, as the sum, +400.
    const std::int64_t fitFight = fight * PetModel::get().getPetCombineNum();
    panel.fights.labFight->setText("+" + std::to_string(fight));
    panel.fights.labFitFight->setText("+" + std::to_string(fitFight));
    panel.fights.labAllFight->setText("+" + std::to_string(fight + fitFight));
    showAttributes(*medal);
    showBottom(*medal);
}

void TipArtifactView::showDecoration(const PetArtifactVo& medal) {
    // The tip can be refilled while open, so the effects of the last artifact go before new ones
    // are added.
    removeEffects();
    const KindLook& look = lookOf(medal.getArtifactType());
    const auto& head = _ui.panel.head;
    _bgEffect = UIUtil::addEffectRo(head.iconBox.bgEffect, look.background, {.offset = look.backgroundOffset});
    head.imgKind->setState(look.topIconState);
    _ringEffect = UIUtil::addEffectRo(head.iconBox, look.ring, {.offset = look.ringOffset});
    head.iconBox.imgIcon->setPictureName(medal.getArtifactIcon().value_or(""));
    head.iconBox.imgQuestion->setVisible(false);
}

void TipArtifactView::removeEffects() {
    // The loop goes over the addresses of the members, so that the members themselves are emptied
    // and not copies of them.
    for (Weak<zel::Widget>* effect : {&_bgEffect, &_ringEffect}) {
        if (const Ptr<zel::Widget> shown = *effect) shown->removeSelf();
        *effect = {};
    }
}

void TipArtifactView::addHeading(int state, const std::string& markup) {
    const auto heading = _ui.panel.listAttrs->addItem<layout::ArtifactTips::Panel::Heading>();
    heading.imgHeading->setState(state);
    heading.labText->setText(markup);
}

void TipArtifactView::addAttrRows(const std::vector<std::pair<std::string, std::string>>& cells) {
    // Two cells share a row. Three cells make two rows: the first takes cells 0 and 1, the second
    // takes cell 2 and hides its other half.
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        const auto row = _ui.panel.listAttrs->addItem<layout::ArtifactTips::Panel::AttrRow>();
        for (std::size_t half = 0; half < row.half.size(); ++half) {
            row.half.at(half)->setVisible(i + half < cells.size());
            if (i + half >= cells.size()) continue;
            row.half.at(half).labName->setText(cells.at(i + half).first);
            row.half.at(half).labValue->setText(cells.at(i + half).second);
        }
    }
}

void TipArtifactView::showAttributes(const PetArtifactVo& medal) {
    const auto& list = _ui.panel.listAttrs;
    list->clearItems();
    const int star = medal.getStarLv();
    addHeading(0, colored("#f0f0f0", "(对全体美人均有加成)"));
    const auto level = PetModel::get().getMedalUpgradeCfgData(medal.getMedalID(), medal.getArtifactUpLv());
    const auto stars = PetModel::get().getMedalStarCfgData(medal.getMedalID(), star);
    // Both table rows are needed for the base values; if one is missing, the heading stands
    // without any rows under it.
    if (level && stars) {
        std::vector<std::pair<std::string, std::string>> base;
        for (const AttrEntry& attr : level->base_attr) {
            // The star's rate is in ten-thousandths and the result is rounded down: 1250 at a rate
            // of 1500 is 1250 * 1.15 = 1437.5, shown as +1437.
            const double value = static_cast<double>(attr.value) * (1 + stars->add_rate / double(TEN_THOUSAND));
            base.emplace_back(AttributeConsts::getAttrDes(attr.type),
                              "+" + std::to_string(floorToInt<std::int64_t>(value)));
        }
        addAttrRows(base);
    }
    addHeading(1, activation(star, 2, "二阶激活"));
    std::vector<std::pair<std::string, std::string>> client;
    // These are listed whether or not the star is reached; the heading above tells if they count
    // yet.
    for (const AttrEntry& attr : medal.getClientAttr()) {
        client.emplace_back(AttributeConsts::getAttrDes(attr.type),
                            "+" + AttributeConsts::getAttrValueText(attr.type, attr.value));
    }
    addAttrRows(client);
    addHeading(2, activation(star, 3, "三阶激活"));
    if (const auto row = medal.getArtifactCfgData()) {
        list->addItem<layout::ArtifactTips::Panel::Desc>().labDesc->setText(row->language);
    }
    // The list is shared by all artifacts shown in turn, so a new one starts at its top and not
    // where the last was scrolled to.
    list->jumpToTop();
}

void TipArtifactView::showBottom(const PetArtifactVo& medal) {
    const auto& bottom = _ui.panel.bottom;
    // The empty foot below makes the list taller, so the height is set back before a state is
    // chosen; otherwise a tall list would stay for a foot that needs the room.
    _ui.panel.listAttrs->setHeight(_listHeight);
    // The buttons win over the ways: with both flags set, only the buttons appear.
    if (_isShowUpBtn) {
        bottom->setState(STATE_BUTTONS);
        bottom.btnLevelUp.red->setVisible(PetModel::get().isCanArtifactUpgradeUp(_artifactId));
        bottom.btnStarUp.red->setVisible(PetModel::get().isCanArtifactStarUp(_artifactId));
        return;
    }
    if (!_isGet) {
        bottom->setState(STATE_EMPTY);
        _ui.panel.listAttrs->setHeight(_listHeight + EMPTY_BOTTOM_GAIN);
        return;
    }
    bottom->setState(STATE_WAYS);
    bottom.listWays->clearItems();
    const auto item = medal.getArtifactItemCfgData();
    for (const GetWay& way : PropsController::createPropsVo({.itemTid = item->id})->getGetWays()) {
        const auto line = bottom.listWays->addItem<layout::ArtifactTips::Panel::Bottom::Way>();
        line.btnWay->setText(way.caption);
        // The link is copied into the handler, as way does not outlive its turn of the loop.
        bindEvent(line.btnWay, [this, link = way.link] {
            PropsController::get().openGetWayLink({.id = link});
            close();
            closeList();
        });
    }
}

void TipArtifactView::openUpgrade(int mode) {
    // The artifact is looked up again at the click; without one the tip stays open and nothing
    // happens.
    if (!PetModel::get().getArtifactVo(_artifactId)) return;
    PetController::get().openArtifactUpLvlView({.type = mode, .id = _artifactId});
    close();
    closeList();
}

void TipArtifactView::deactive() {
    removeEffects();
}

void TipArtifactListView::bindAllEvents() {
    bindEvent(_ui.btn_close, &TipArtifactListView::close);
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::ArtifactListHelp), _ui.btnHelp->getDerivedPosition());
    });
    bindEvent(_ui.gdRows, zel::ItemAdd, &TipArtifactListView::onRowAdd);
}

void TipArtifactListView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetArtifactUpdate>(&TipArtifactListView::refresh);
}

void TipArtifactListView::active() {
    refresh();
}

void TipArtifactListView::refresh() {
    // The slots are read before the rows are made, because onRowAdd looks the pets up in them. The
    // extra row is position 0, the fighting pet; with 4 open slots there are 5 rows, and positions
    // 1 to 4 are the fitted ones.
    _fitSlots = PetModel::get().getPetCombineList();
    _ui.gdRows->reset(PetController::get().getOpenFitSlotCount() + 1);
}

void TipArtifactListView::onRowAdd(const zel::ItemEvent& event) {
    const layout::ArtifactList::Row row{event.item};
    const int position = static_cast<int>(event.index);
    const auto& head = row.head;
    // The pet stays null for a position that has none, and the lower branch then fills the head.
    Pet pet;
    if (position == 0) {
        pet = PetModel::get().getFightPet();
    } else if (const auto slot = _fitSlots.find(position); slot != _fitSlots.end()) {
        pet = PetModel::get().getPetInfo(slot->second);
    }
    head.imgSlotType->setState(position == 0 ? 1 : 0);
    head.labSlot->setText(position == 0 ? "" : std::to_string(position));
    if (pet) {
        const int quality = std::clamp(pet->getQuality(), 0, Quality::MaxTypeNumber);
        head.imgFrame->setState(2);
        head.labLevel->setText(pet->getLevel());
        UIUtil::setStarImgByStep(head.barStar, quality);
        // The bar moves 8 to the left for each star it shows: quality 1 puts it at 42, quality 5
        // at 10.
        head.barStar->setPositionX(50 - 8 * quality);
        if (const auto face = pet->getHead()) {
            PetController::showPetHead(head.face, std::to_string(*face), quality, HEAD_SCALE);
        } else {
            PetController::hidePetHead(head.face);
        }
        head.labName->setText(pet->getName());
        UIUtil::setNameColorByStep(head.labName, quality);
        const int rebirths = pet->getReincarnationCount();
        head.imgRebirth->setVisible(rebirths > 0);
        // The states start at the first rebirth, so 1 gives state 0. The name moves from 82 to 102
        // to leave room for the mark.
        if (rebirths > 0) head.imgRebirth->setState(rebirths - 1);
        head.labName->setPositionX(rebirths > 0 ? 102 : 82);
    } else {
        // An empty position sets the same parts as a filled one, so that nothing of an earlier pet
        // remains if the head had shown one.
        PetController::hidePetHead(head.face);
        head.imgRebirth->setVisible(false);
        head.labName->setPositionX(82);
        head.labName->setText(position == 0 ? "可出战" : "可贴身");
        head.labName->setTextColor("text");
        head.labLevel->setText("");
        head.barStar->setValue(0);
        head.imgFrame->setState(0);
    }
    bindEvent(head, [this, position] { onHeadClick(position); });
    fillCell(row.cell.at(0), position, SPORTS);
    fillCell(row.cell.at(1), position, BOSS);
}

void TipArtifactListView::fillCell(const layout::ArtifactList::Row::Cell& cell, int position, int kind) {
    // A held artifact blinks without end. Without the stop and the full alpha, a cell filled again
    // could go on blinking or stay half faded.
    cell.iconBox.imgIcon->stopAllActions();
    cell.iconBox.imgIcon->setAlpha(1);
    cell.iconBox.imgLock->setVisible(false);
    cell.iconBox.imgAdd->setVisible(false);
    const KindLook& look = lookOf(kind);
    const auto medal = PetModel::get().getArtifactByPosAndType(position, kind);
    const auto item = medal ? medal->getArtifactItemCfgData() : nullptr;
    // Held means that the item lies in the bag. It implies both an artifact and an item row, which
    // is why the branch below may use the artifact unchecked.
    const bool held = item && BagController::getModel().getCntByItemTId(item->id) > 0;
    // The ring is removed before the branches that add it, so refilling a cell does not pile up
    // rings.
    UIUtil::removeEffect(cell.iconBox, look.ring);
    if (medal && medal->getIsWare()) {
        cell.labName->setText(item ? item->name : "");
        cell.iconBox.imgIcon->setPictureName(medal->getArtifactIcon().value_or(""));
        UIUtil::addEffectRo(cell.iconBox, look.ring, {.offset = look.ringOffset});
    } else if (held) {
        UIUtil::addEffectRo(cell.iconBox, look.ring, {.offset = look.ringOffset});
        cell.labName->setText("点击穿戴");
        cell.iconBox.imgIcon->setPictureName(medal->getArtifactIcon().value_or(""));
        namespace act = engine::action;
        // One blink takes a second, half of it fading out and half fading in.
        cell.iconBox.imgIcon->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5), act::fadeIn(0.5)})));
    } else {
        // Neither worn nor held: an artifact with an item row shows the plus sign, and a place
        // without one shows the lock.
        cell.iconBox.imgAdd->setVisible(static_cast<bool>(item));
        cell.iconBox.imgLock->setVisible(!item);
        cell.labName->setText(item ? "未获得" : "未开启");
        cell.iconBox.imgIcon->setPictureName("");
    }
    // The handler keeps the position and kind, not the artifact, so the click acts on what is true
    // by then.
    bindEvent(cell, [this, position, kind] { onCellClick(position, kind); });
}

void TipArtifactListView::onHeadClick(int position) {
    const bool natureOpen = static_cast<bool>(game().ui().findView(NATURE_VIEW));
    auto& pets = PetController::get();
    if (position == 0) {
        // Outside the pet window a click on a filled head does nothing, and the list stays open.
        if (!natureOpen) return;
        pets.openPetGrowUpView(1);
        return close();
    }
    if (const auto slot = _fitSlots.find(position); slot != _fitSlots.end()) {
        if (!natureOpen) return;
        // The pet window wants an index, while the slot holds the pet's id.
        pets.openPetCombineView(PetModel::get().getIndexByPetId(slot->second));
        return close();
    }
    // From here on the fit slot is empty, and without a pet to put there the list stays open under
    // the message.
    if (!pets.isAnyPetCanBeCombine()) return TipController::get().showMsgOnNode(lang(text::NoPetToFit));
    if (natureOpen) pets.openPetCombineView(PetModel::get().getFirstFreePetIndex());
    close();
}

void TipArtifactListView::onCellClick(int position, int kind) {
    const auto medal = PetModel::get().getArtifactByPosAndType(position, kind);
    const auto item = medal ? medal->getArtifactItemCfgData() : nullptr;
    if (!item) return TipController::get().showMsgOnNode("敬请期待！");
    if (medal->getIsWare()) {
        // Position 0 depends on the fighting pet, the others on the slots read at the last
        // refresh.
        const bool hasPet =
            position == 0 ? static_cast<bool>(PetModel::get().getFightPet()) : _fitSlots.contains(position);
        if (hasPet) {
            TipController::get().showPetArtifact(medal->getMedalID(), false, true);
            return;
        }
        if (game().ui().findView(NATURE_VIEW)) {
            const int first = PetModel::get().getFirstFreePetIndex();
            // An index of 0 or less means that no free pet was found, and the window then opens at
            // 1.
            PetController::get().openPetCombineView(first > 0 ? first : 1);
        }
        return close();
    }
    // The item is used straight from the bag, one piece, and the list stays open;
    // PetArtifactUpdate makes it read the model again.
    if (BagController::getModel().getCntByItemTId(item->id) > 0) {
        BagController::get().reqBagUseByTid(item->id, 1);
        return;
    }
    TipController::get().showPetArtifact(medal->getMedalID(), true, false);
}
