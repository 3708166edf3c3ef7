// The player's current query of the market's goods, and the key under which its pages are kept.
#pragma once

#include "zelgame/market/model/MarketDefine.h"

struct MarketQuery {
    /// 0 all goods, a sub-category's search type, or SearchResultType.
    int searchType = MarketDefine::All;
    int orderType = MarketDefine::TotalPriceASC;
    int color = 0;
    /// A level, or a number of reincarnations in that category; 0 all.
    int level = 0;

    /// The list key of a query: a filtered one shares its key with every sub-category of that filter.
    static int keyOf(int searchType, int color, int level) {
        return color > 0 || level > 0 ? 10000 + color * 1000 + level : searchType;
    }
    int key() const { return keyOf(searchType, color, level); }

    /// Whether a page of these values answers this query. A reply of a name search counts as the search results.
    bool isAnsweredBy(int replySearchType, int replyColor, int replyLevel) const {
        const int type =
            replySearchType == MarketDefine::InputSearchType ? MarketDefine::SearchResultType : replySearchType;
        return type == searchType && replyColor == color && replyLevel == level;
    }
};
