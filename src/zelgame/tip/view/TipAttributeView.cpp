/*
 * Fills the attribute help, with a general title by default, and scrolls a long text back to its
 * top.
 */
#include "zelgame/tip/view/TipAttributeView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"

void TipAttributeView::active(const std::string& description, const std::optional<std::string>& title) {
    _ui.title->setText(title.value_or(lang(text::AttributeHelpTitle)));
    _ui.scroll.description->setText(description);
    _ui.scroll->jumpToTop();
}
