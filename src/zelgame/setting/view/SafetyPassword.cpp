#include "zelgame/setting/view/SafetyPassword.h"

#include "core/utils/Lang.h"
#include "texts/setting.h"
@INC@

void SafetyPassword::openPad(Ptr<zel::TextWidget> box) {
    TipController::get().showNumPad(box, {.min = SHORTEST,
                                          .max = LONGEST,
                                          .minMessage = lang(text::LockPasswordLength),
                                          .maxMessage = lang(text::LockPasswordTooLong),
                                          .isPassword = true});
}
