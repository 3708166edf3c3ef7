// The run's widget tree and what its widgets share: the theme, the layouts read so far and the global events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace engine {
class Director;
}

namespace zel {

class Theme;

/// A service of the director. The root widget is scaled so that the design size fits the window, and covers all of it.
class WidgetManager : public Owner {
public:
    static constexpr Size DESIGN_SIZE{1280, 720};

    explicit WidgetManager(engine::Director& director);
    ~WidgetManager();

    static WidgetManager& get();
    static Ptr<WidgetManager> getSingletonPtr() { return &get(); }

    /// A child of the scene that was running at the manager's first use, until it is added to another node.
    Ptr<Widget> getRootWidget() const { return _root; }
    /// In design units: at least the design size.
    Size getScreenSize() const { return _root->getContentSize(); }
    /// The widgets below the root.
    int getWidgetCount() const;
    EventSet& GlobalEventSet() { return _globalEvents; }

    /// Makes the frames of the sheets that the file lists known by name; false when it cannot be read.
    bool loadUIResourceConfig(const std::string& path);
    void setDefaultFontName(std::string name) { _defaultFontName = std::move(name); }
    /// On, the `font` of a label is ignored.
    void setUseDefaultFontOnly(bool only) { _usesDefaultFontOnly = only; }
    /// The font for a label that asks for one, or for none with "".
    const std::string& chooseFont(const std::string& wanted) const;

    /// Reads a layout and the pictures that it names, so that its window opens without a stall.
    void preloadResourcesForUI(std::string_view filename);
    /// Reads a sheet (".plist") or a picture.
    void preloadResources(const std::string& name);

    /// These read their file at first use, and throw when it is missing or faulty.
    const Theme& getTheme();
    std::shared_ptr<const LayoutElement> getLayout(std::string_view filename);
    /// A colour of the theme, such as "good"; throws for an unknown name.
    ColourValue getColor(std::string_view name, std::string_view palette = {});

private:
    void fitRoot();
    void updateLayout();

    engine::Director& _director;
    Shared<Widget> _root;
    EventSet _globalEvents;
    std::unique_ptr<Theme> _theme;
    std::map<std::string, std::shared_ptr<const LayoutElement>> _layouts;
    std::string _defaultFontName;
    bool _usesDefaultFontOnly = false;
};

}  // namespace zel
