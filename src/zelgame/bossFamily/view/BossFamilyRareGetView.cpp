/*
 * Clones the template card for each bag item and moves the clones from onUpdate, which lets them
 * in one at a time, lifts them, removes those whose time is up and closes the window when none is
 * left. _cards keeps them in order of arrival, so an index tells how many newer cards lie below.
 * The widgets hang under wtCards, and _cards refers to them only weakly.
 */
#include "zelgame/bossFamily/view/BossFamilyRareGetView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/ui/Label.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/props/view/PropItem.h"

namespace {
using CardLayout = layout::BossFamilyRareGet::WtCards;
}

void BossFamilyRareGetView::active(std::vector<std::int64_t> itemIds) {
    _bottom = _ui.wtCards.card->getPosition().y;
    enableUpdate(true);
    clearCards();
    for (const std::int64_t id : itemIds) addItemData(id);
}

void BossFamilyRareGetView::deactive() {
    clearCards();
}

void BossFamilyRareGetView::clearCards() {
    for (const Card& card : _cards) {
        // Dropping the entry alone would leave the clone in the window, as the entry is a weak
        // reference.
        if (card.widget) card.widget->removeFromParent();
    }
    _cards.clear();
}

void BossFamilyRareGetView::refreshView(const std::vector<std::int64_t>& itemIds) {
    clearCards();
    for (const std::int64_t id : itemIds) addItemData(id);
}

void BossFamilyRareGetView::addItemData(std::int64_t itemId) {
    // An item that the bag no longer holds makes no card.
    const auto item = BagController::getModel().getItemById(itemId);
    if (!item) return;
    const auto widget = _ui.wtCards.card->clone();
    _ui.wtCards->addChild(widget);
    const CardLayout::Card card{widget};
    card.labName->setText(item->configData ? item->configData->name : std::string());
    // A treasure or a material has no fight value, and its card says none rather than 战力 0.
    card.labFight->setVisible(item->getFight() > 0);
    card.labFight->setText("战力 " + std::to_string(item->getFight()));
    card.btnView->setVisible(false);
    PropItem::createItem(card.itemCell, item);
    widget->setPosition(widget->getPosition().x, _bottom);
    // The first card appears at once; a later one waits until onUpdate lets it in.
    widget->setVisible(_cards.empty());
    _cards.push_back({.widget = widget.get(), .itemId = itemId, .isShown = _cards.empty()});
}

void BossFamilyRareGetView::onUpdate(double dt) {
    const auto count = static_cast<int>(_cards.size());
    // The rise for this frame: a dt of 0.1 s gives 59, a third of a place.
    const float speed = static_cast<float>(dt) * CARD_HEIGHT / static_cast<float>(RISE_SECONDS);
    for (int i = 0; i < count; ++i) {
        Card& card = _cards.at(static_cast<std::size_t>(i));
        // A card enters when the one before it has climbed a whole place and left the bottom free.
        if (!card.isShown && i > 0 && _cards.at(static_cast<std::size_t>(i - 1)).height >= CARD_HEIGHT) {
            card.isShown = true;
        }
        // One place for each newer card: with three cards the resting heights are 354, 177 and 0.
        // Removing the oldest lowers count and index alike, so the others keep their places.
        const float resting = static_cast<float>(count - 1 - i) * CARD_HEIGHT;
        if (card.isShown) card.height = std::min(card.height + speed, resting);
        // Time runs from the card's creation, also while it is still hidden.
        card.timeLeft -= dt;
        if (card.widget) {
            card.widget->setVisible(card.isShown);
            card.widget->setPosition(card.widget->getPosition().x, _bottom + card.height);
        }
    }
    for (const Card& gone : _cards) {
        if (gone.timeLeft <= 0 && gone.widget) gone.widget->removeFromParent();
    }
    std::erase_if(_cards, [](const Card& card) { return card.timeLeft <= 0; });
    if (_cards.empty()) close();
}

std::vector<float> BossFamilyRareGetView::cardHeights() const {
    std::vector<float> heights;
    for (const Card& card : _cards) {
        if (card.isShown) heights.push_back(card.height);
    }
    return heights;
}
