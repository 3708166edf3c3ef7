/*
 * Opens the example window and checks that pressing its button leaves it open, while a tap near
 * the screen's corner closes it.
 */
#include "support/InGame.h"
#include "zelgame/example/ExampleController.h"
#include "zelgame/example/view/ExampleView.h"

class Example : public InGame {};

TEST_F(Example, ItsWindowIgnoresItsButtonAndClosesAtATouchBesideIt) {
    EXPECT_EQ(&open<ExampleView>().getController(), &ExampleController::get());
    inspect<ExampleView>();

    click("btn_ok");
    EXPECT_TRUE(isOpen<ExampleView>());
    tap({10, 10});
    EXPECT_FALSE(isOpen<ExampleView>());
}
