/*
 * Builds log lines as rich text by filling templates with a date, names and a count. Names are
 * escaped before they go in, so markup characters inside them show as plain text.
 */
#include "zelgame/common/DrawLogLines.h"

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/global/MainPlayData.h"

namespace DrawLogLines {

std::string itemName(const ItemDataRow& item) {
    // Escaping comes before colouring; the other way round it would escape the colour's own
    // markup.
    return QualityLooks::inNameColor(zel::escapeMarkup(item.name), item.defaultcolor, NameColors::ExceptBag);
}

std::string own(std::int64_t time, std::int64_t count, const ItemDataRow& item) {
    return lang(text::OwnLogLine, Time::timestampToDate(time), count, itemName(item));
}

std::string server(std::int64_t time, const std::string& playerName, const ItemDataRow& item, std::int64_t count) {
    // Compares the raw name, since an escaped one could differ.
    const bool isOwn = playerName == MainPlayData::get().getPlayerName();
    return lang(text::ServerLogLine, Time::timestampToDate(time), zel::escapeMarkup(playerName), itemName(item), count,
                isOwn ? OWN_NAME_COLOUR : OTHER_NAME_COLOUR);
}

}  // namespace DrawLogLines
