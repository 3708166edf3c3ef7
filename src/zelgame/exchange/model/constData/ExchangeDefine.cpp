/*
 * Builds the one-entry tab list from which ExchangeView gets its page, title and red dot.
 */
#include "zelgame/exchange/model/constData/ExchangeDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"

namespace ExchangeDefine {

::TabList TabList() {
    // The dot is a callback, so each call asks the model afresh.
    return {{.id = ExchangeModel::TAB,
             .pageName = "ExchangeContentView",
             .tabName = lang(text::WordMaterial),
             .showRedDot = [] { return ExchangeController::getModel().isRedOnTab(ExchangeModel::TAB); }}};
}

}  // namespace ExchangeDefine
