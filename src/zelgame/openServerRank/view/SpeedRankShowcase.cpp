/*
 * Shows a race's prizes in one of two panes, companions on the left pane or a title on the new
 * one, and switches the panes' visibility to match. For companions it clones a hidden template
 * into one holder per known companion and hands the holders to the carousel, whose position then
 * picks the name and stars to show. A repeating timer turns the carousel while there are at least
 * two. Both ways of showing first remove the earlier holders and figure. The owner and the layout
 * are held by reference and must outlive the showcase.
 */
#include "zelgame/openServerRank/view/SpeedRankShowcase.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/title.h"
#include "texts/common.h"
#include "zelgame/common/PetNameColumn.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr CarouselTimings TURNS{.outShare = 1,
                                .outMove = 2,
                                .outPause = 0,
                                .outFade = 2.5,
                                .inShare = 0.5F,
                                .inMove = 2,
                                .inFade = 2,
                                .inAlpha = 0.1F,
                                .outAlpha = 0.1F};
constexpr const char* HOLDER_NAME = "wtPetModelItem";

// Text that is no integer gives none, which the callers treat like an id without a config row.
std::optional<int> idOf(const std::string& text) {
    const auto value = parseInteger(text);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

SpeedRankShowcase::SpeedRankShowcase(BaseView& owner, const layout::FourDayRank& ui)
    : _owner(owner), _ui(ui), _carousel(ui.wtLeft.wtModelBox, TURNS) {
    // The template serves only to be cloned and is never shown itself, so the clones are the
    // carousel's holders.
    _ui.wtLeft.wtModelBox.wtPetModelItem->setVisible(false);
}

void SpeedRankShowcase::show(const std::vector<std::string>& petIds, const std::vector<std::string>& titleIds) {
    if (!petIds.empty()) return showPets(petIds);
    if (!titleIds.empty()) {
        _titleIds = titleIds;
        showTitle(titleIds.front());
    }
}

void SpeedRankShowcase::showPets(const std::vector<std::string>& petIds) {
    _ui.wtLeft->setVisible(true);
    _ui.wtLeftNew->setVisible(false);
    removeHolders();
    _figure.removeFigure();
    const auto& template_ = _ui.wtLeft.wtModelBox.wtPetModelItem;
    std::vector<Ptr<zel::Widget>> holders;
    for (std::size_t at = 0; at < petIds.size(); ++at) {
        const auto petId = idOf(petIds.at(at));
        const auto pet = petId ? ConfigManager::getPetCfg(*petId) : nullptr;
        // A companion without a config row is skipped before anything is stored, so holders and
        // ids stay in step. With three ids and the second unknown, the holders are named with 1
        // and 3 but stand at positions 1 and 2.
        if (!pet) {
            log_error("a speed rank shows a companion without its row: {}", petIds.at(at));
            continue;
        }
        // This shared handle ends with the loop pass, so the clone has to be in the box by then;
        // the showcase itself keeps a weak handle.
        const Shared<zel::Widget> made = template_->clone();
        _ui.wtLeft.wtModelBox->addChild(made);
        const Ptr<zel::Widget> holder = made;
        holder->setName(fmt::format("{}{}", HOLDER_NAME, at + 1));
        holder->setVisible(false);
        if (!pet->model.empty()) WidgetEffects::addEffectRo(holder, pet->model.front());
        holders.push_back(holder);
        _petModelUIList.emplace_back(holder);
        _petIds.push_back(*petId);
    }
    // Starts from the position reached so far, so that drawing the companions again does not jump
    // back to the first; clear passes 1 instead.
    _carousel.reset(holders, _carousel.position());
    for (const auto& holder : holders) holder->setVisible(false);
    _carousel.slideIn();
    showNameAndStars();
    // The old timer is stopped before its id is overwritten, or it could no longer be stopped and
    // would turn the carousel alongside the new one.
    stopTurns();
    if (_petModelUIList.size() > 1) {
        _loopPalyTimer = game().timer().setTimer(TURN_SECONDS, {_owner, [this] { turn(); }});
    }
    _ui.btnExchange->setText(lang(_petModelUIList.size() > 1 ? text::WordExchange : text::GodPetName));
}

void SpeedRankShowcase::showTitle(const std::string& titleId) {
    _ui.wtLeft->setVisible(false);
    _ui.wtLeftNew->setVisible(true);
    removeHolders();
    stopTurns();
    _figure.removeFigure();
    const auto id = idOf(titleId);
    const auto title = id ? ConfigManager::getTitle(*id) : nullptr;
    if (!title) {
        log_error("a speed rank shows a title without its row: {}", titleId);
        return;
    }
    _ui.wtLeftNew.imgTitle->setPictureName(fmt::format("icons/title/{}.png", title->res));
    _figure = UIUtil::createPlayerFigure(_ui.wtLeftNew.wtFigure);
    _figure.updateFigure(MainPlayData::get().dress);
    _ui.wtLeftNew.labTitleFight->setText(std::to_string(title->combat));
}

void SpeedRankShowcase::turn() {
    _carousel.turn();
    // Must follow the turn, because the name is looked up by the carousel's new position.
    showNameAndStars();
}

void SpeedRankShowcase::showNameAndStars() {
    const int at = _carousel.position();
    // Positions count from 1, so position 2 reads _petIds[1]. An empty showcase, or a position
    // beyond the list, leaves name and stars as they are.
    if (at < 1 || at > static_cast<int>(_petIds.size())) return;
    const auto pet = ConfigManager::getPetCfg(_petIds.at(at - 1));
    if (!pet) return;
    PetNameColumn::show(_ui.wtLeft.labPetName, _ui.wtLeft.sbStars, *pet);
}

// Counts the companions drawn, not those asked for: two ids of which one has no config row still
// give a single companion.
std::optional<int> SpeedRankShowcase::onlyPet() const {
    if (_petIds.size() != 1) return std::nullopt;
    return _petIds.front();
}

// Gives an item only if the title has a config row, that row names an item and the item has data
// of its own.
std::optional<int> SpeedRankShowcase::titleItem() const {
    if (_titleIds.empty()) return std::nullopt;
    const auto id = idOf(_titleIds.front());
    const auto title = id ? ConfigManager::getTitle(*id) : nullptr;
    if (!title || title->item.empty()) return std::nullopt;
    const int item = title->item.front();
    if (!ConfigManager::getItemData(item)) return std::nullopt;
    return item;
}

void SpeedRankShowcase::removeHolders() {
    for (const auto& handle : _petModelUIList) {
        // The holder may already be gone with its box, so the weak handle is checked first.
        if (const Ptr<zel::Widget> holder = handle.get()) holder->removeFromParent();
    }
    _petModelUIList.clear();
    _petIds.clear();
}

void SpeedRankShowcase::stopTurns() {
    game().timer().killTimer(_loopPalyTimer);
    _loopPalyTimer = 0;
}

void SpeedRankShowcase::clear() {
    removeHolders();
    stopTurns();
    _figure.removeFigure();
    _carousel.reset({}, 1);
}
