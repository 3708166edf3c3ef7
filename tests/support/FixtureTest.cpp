// Every feature test rests on the fixture finding, typing and answering as it says.
#include "core/mvc/ModuleRow.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ConnectProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/GameTest.h"

namespace {

constexpr auto FORM_FILE = "ui/fixture_form.ui";
// The font tags are escaped so that the layout's parser leaves them in the attribute for the label
// to read. Cells 60 high in a list 200 high leave most of 50 rows out of view.
constexpr auto FORM_LAYOUT = R"(<UI><Column width="400" touch="true">
  <EditBox name="edit" width="300" text="old"/>
  <RichLabel name="rich" text="&lt;font color='#ff0000'&gt;红&lt;/font&gt;字" anchor="left"/>
  <PagedGridView name="rows" columns="1" cell="300 60" width="300" height="200">
    <Row name="row"><Button name="btn_pick" style="primary" text="pick"/><Label name="caption" text="row"/></Row>
  </PagedGridView>
</Column></UI>)";

class FormView : public BaseView {
public:
    explicit FormView(const ViewContext& context) : BaseView(context, FORM_FILE) {}

    void active(int rowCount) { getChildByPath("rows").as<zel::PagedGridView>()->reset(rowCount); }

    // Row indices in the order of the clicks.
    std::vector<int> picked;

private:
    void bindAllEvents() override { bindEvent(getChildByPath("rows"), zel::ItemAdd, &FormView::onItemAdd); }

    void onItemAdd(const zel::ItemEvent& event) {
        // The index is copied, since the event is only a reference that the later click can't rely
        // on.
        bindEvent(event.item->getChild("btn_pick"), [this, index = event.index] {
            picked.push_back(index);
            sendNetMsg(CS_SYS_PING2{});
        });
    }
};

struct FormController : Controller<FormController> {};

constexpr ModuleListing FORM_MODULES[] = {{"Form", [](ModuleRow& row) {
                                               row.controller<FormController>();
                                               row.view<FormView>({.style = UIDefine::MODAL});
                                           }}};

class Fixture : public GameTest {
protected:
    Fixture() {
        // Launching hands the modules to the host, so they are set before SetUp boots the game.
        modules = FORM_MODULES;
        writeFileAtomically(files.getPackagePath() + FORM_FILE, FORM_LAYOUT);
    }

    void SetUp() override {
        boot();
        sendNetMsg(CS_CONNECT{.ip = "server", .port = 1});
        // The fake transport opens only when polled after the attempt, and drops what is written
        // before that, so the tests' pings would not be recorded without this wait.
        advanceUntil([this] { return transport.isOpen(); });
    }
};

}  // namespace

TEST_F(Fixture, TypingReplacesTheTextOfAnEditBox) {
    open<FormView>(0);
    type("edit", "新名字");
    EXPECT_EQ(textOf("edit"), "新名字");
    // Empty text takes another way through typing: the old text is selected and deleted with
    // Backspace.
    type("edit", "");
    EXPECT_EQ(textOf("edit"), "");
}

TEST_F(Fixture, AListItemIsScrolledToAndClickedAndTheServerHearsOfIt) {
    int answered = 0;
    onRequest<CS_SYS_PING2>([&](const CS_SYS_PING2&) { ++answered; });
    const FormView& form = open<FormView>(50);
    // Row 40 begins about 40 * 60 = 2400 below the first, far past the list's height of 200; the
    // click on row 0 then needs the way back.
    click("rows/40/btn_pick");
    click("rows/0/btn_pick");
    EXPECT_THAT(form.picked, testing::ElementsAre(40, 0));
    // Indices of 50 rows end at 49.
    EXPECT_FALSE(isVisible("rows/50"));
    EXPECT_EQ(sent<CS_SYS_PING2>().size(), 2U);
    // A click ends with a step, which runs the scripts on the frames sent, so both answers have
    // come by now.
    EXPECT_EQ(answered, 2);
}

TEST_F(Fixture, ARichLabelsTextIsFoundWhereItIsDrawn) {
    open<FormView>(0);
    const engine::Rect text = textFrameOf("rich");
    // An empty frame would make the comparison below say nothing.
    ASSERT_FALSE(text.isEmpty());
    const engine::Rect label = widget("rich").getDerivedRect();
    // Equal to its own intersection with the label, the text lies wholly inside it.
    EXPECT_EQ(label.intersection(text), text);
    EXPECT_LT(text.width, label.width + 1);
}

// The first row is scrolled two thirds out of the list: what lies where its middle was is the column that holds the
// list, which a player touches there.
TEST_F(Fixture, ARowScrolledOutOfItsListCannotBeClicked) {
    // Of a row 60 high, 20 stays in view; its middle, at 30, lies 10 beyond the list's edge.
    constexpr float TWO_THIRDS_OF_A_ROW = 40;
    open<FormView>(50);
    const auto firstCaption = findWidget("rows/0/caption");
    ASSERT_TRUE(firstCaption);
    widget<zel::PagedGridView>("rows").jumpToOffset(TWO_THIRDS_OF_A_ROW);
    step();
    // The row must still show in part, so that the refusal below is about the point clicked and
    // not about a row wholly out of view.
    ASSERT_TRUE(firstCaption->getDerivedRect().intersects(widget("rows").getDerivedRect())) << "the row still shows";
    // Given the widget itself, the click tries its present centre without scrolling to it, and
    // throws on finding an obstacle there.
    EXPECT_THROW(click(firstCaption), std::exception);
}
