// Cards of the rare items gained on a boss floor: each rises into a column, the newest at the bottom, and goes after
// three seconds; the window closes with the last.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyRareGet.h"

class BossFamilyRareGetView : public View<layout::BossFamilyRareGet> {
public:
    using View::View;

    static constexpr double CARD_SECONDS = 3;
    static constexpr float CARD_HEIGHT = 177;
    /// A card rises one place in this time.
    static constexpr double RISE_SECONDS = 0.3;

    void active(std::vector<std::int64_t> itemIds = {});
    void deactive() override;
    /// A card for the bag item of that id.
    void addItemData(std::int64_t itemId);
    void refreshView(const std::vector<std::int64_t>& itemIds);

    /// The shown cards' heights above the bottom place, oldest first; for tests.
    std::vector<float> cardHeights() const;

private:
    struct Card {
        Weak<zel::Widget> widget;
        std::int64_t itemId = 0;
        double timeLeft = CARD_SECONDS;
        float height = 0;
        bool isShown = false;
    };

    void onUpdate(double dt) override;
    void clearCards();

    std::vector<Card> _cards;
    float _bottom = 0;
};
