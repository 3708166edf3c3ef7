/*
 * Opens the number pad on a given text box in password mode, with the limits of 6 to 8 and a
 * message for either side, so that the pages asking for a safety password share one rule.
 */
#include "zelgame/setting/view/SafetyPassword.h"

#include "core/utils/Lang.h"
#include "texts/setting.h"
#include "zelgame/tip/TipController.h"

void SafetyPassword::openPad(Ptr<zel::TextWidget> box) {
    TipController::get().showNumPad(box, {.min = SHORTEST,
                                          .max = LONGEST,
                                          .minMessage = lang(text::LockPasswordLength),
                                          .maxMessage = lang(text::LockPasswordTooLong),
                                          .isPassword = true});
}
