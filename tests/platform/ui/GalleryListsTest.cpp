/*
 * Fills a window of list widgets with sample data and has the result inspected as a whole. The
 * handlers are subscribed before the lists get their items, because an item event without a
 * listener would leave that item unfilled. Chat lines, a focused input box and a few seconds'
 * fraction of running time complete the picture.
 */
#include <fmt/core.h>

#include "layout/GalleryLists.h"
#include "platform/ui/WidgetTest.h"

using GalleryListsTest = WidgetTest;

TEST_F(GalleryListsTest, ShowsEveryTypeAndStyleWithoutAFault) {
    using Gallery = layout::GalleryLists;
    window->load(Gallery::FILENAME);
    const Gallery ui{window};

    const auto fillCell = [](const zel::ItemEvent& event) {
        const Gallery::GridCell cell{event.item};
        // The twelve sample pictures repeat: index 11 gives 12, and index 12 starts again at 1.
        cell.icon->setPictureName(fmt::format("icons/sample/{}.png", event.index % 12 + 1));
        cell.count->setText(event.index + 1);
    };
    const auto fillPage = [](const zel::ItemEvent& event) {
        const Gallery::Page page{event.item};
        page.title->setText(fmt::format("第{}章 青岚山谷", event.index + 1));
        page.stars->setValue(event.index + 1);
    };
    const auto showGroup = [&](const zel::AreaEvent& event) {
        // This list announces only an area and its id, so the handler itself makes the widget from
        // the template and places it.
        const auto group = ui.groups->cloneTemplate();
        ui.groups->placeItem(group, event);
        Gallery::Group{group}.title->setText(fmt::format("第{}组", event.id));
    };
    ui.grid->subscribeEvent(zel::ItemAdd, {owner, fillCell});
    ui.pager->subscribeEvent(zel::ItemAdd, {owner, fillPage});
    ui.groups->subscribeEvent(zel::ItemEnter, {owner, showGroup});
    ui.grid->reset(60);
    ui.pager->reset(5);
    ui.pager->jumpToPage(2);
    ui.groups->setItems({{1, 48}, {2, 72}, {3, 120}});

    for (const char* line : {
             "<text align='center'><font color='#f0cd7a'>欢迎来到世界频道</font></text>",
             "<font color='#6fd0f5'>青岚剑客</font>：刚刚得到<font touch='true' value='3&#1' color='#d36aff'>[紫电青霜]"
             "</font><img src='icons/sample/3.png'/>，有没有人一起去首领之家？",
             "<font color='#6fd0f5'>Aria</font>: looking for a healer for the evening raid, level 60 or above",
             "每日任务<font align='right' color='#74e38f'>(3/10)</font>",
             "奖励：<br/><img src='star_on.png'/>经验 x12000",
         }) {
        ui.chat->addItem<Gallery::Line>().text->setText(line);
    }
    ui.message->setText("我来，等我一下");
    ui.message->focus();
    // Sent to the window's input and not to the box, so the box must have the focus first.
    for (int times = 0; times < 4; ++times) director.input().keyChanged({.key = engine::Key::Left, .shift = true});
    advance(0.3);
    inspect("GalleryLists");
}
