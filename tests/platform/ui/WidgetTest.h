// A test with the theme, the sheets and a window to load layouts into.
#pragma once

#include <string>

#include "common/EngineTest.h"
#include "common/Screenshots.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        manager.loadUIResourceConfig("ui/UIResource.config");
        window->adapScreenSize();
    }

    /// Loads these elements as the content of the window.
    void load(const std::string& elements) {
        const auto name = "ui/inline" + std::to_string(++_loads) + ".ui";
        writeAsset(name, "<UI>" + elements + "</UI>");
        window->load(name);
    }
    template <class T = zel::Widget>
    Ptr<T> find(std::string_view path) {
        return window->getChild<T>(path);
    }
    void tapOn(std::string_view path) { tap(find(path)->getScreenCenter()); }
    /// Fails on anything that looks broken, and saves the picture when asked to.
    void inspect(const std::string& name) {
        for (const auto& fault : zel::inspectWidgets(*window)) ADD_FAILURE() << fault;
        const auto path = screenshotPath(name);
        EXPECT_TRUE(!path || director.saveFrame(*path));
    }

    zel::WidgetManager& manager = zel::WidgetManager::get();
    Ptr<zel::UI> window = manager.getRootWidget()->createChild<zel::UI>("window");
    Owner owner;

private:
    int _loads = 0;
};
