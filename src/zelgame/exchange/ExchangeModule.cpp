/*
 * Registers the exchange's controller together with its protocol, then its two views, of which
 * only the main window is given a modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ExchangeProtocol.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"
#include "zelgame/exchange/view/ExchangeContentView.h"
#include "zelgame/exchange/view/ExchangeView.h"

void defineExchangeModule(ModuleRow& row) {
    row.controller<ExchangeController>().protocol<ExchangeProtocol>();
    row.view<ExchangeView>({.style = UIDefine::MODAL});
    row.view<ExchangeContentView>();
}
