#include "platform/ui/WidgetManager.h"

#include <algorithm>

#include "platform/base/FileSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/engine/texture/TextureStore.h"
#include "platform/ui/format/LayoutReader.h"
#include "platform/ui/format/Theme.h"

namespace zel {

namespace {

int countWidgetsBelow(const Widget& widget) {
    int count = 0;
    for (const auto child : widget.getWidgets()) count += 1 + countWidgetsBelow(*child);
    return count;
}

void preloadPictures(WidgetManager& manager, const LayoutElement& element) {
    for (const auto name : {"background", "picture", "icon"}) manager.preloadResources(element.attributes->text(name));
    for (const auto& child : element.children) preloadPictures(manager, child);
}

}  // namespace

WidgetManager::WidgetManager(engine::Director& director) : _director(director), _root(makeShared<Widget>()) {
    _root->setAnchorPoint(0, 0);
    fitRoot();
    director.getRunningScene().addChild(_root);
    director.onResize.connect({this, &WidgetManager::fitRoot});
    director.onAfterUpdate.connect({this, &WidgetManager::updateLayout});
    director.onBeforeDraw.connect({this, &WidgetManager::updateLayout});
    director.input().onTouchBegan.connect({this, &WidgetManager::updateLayout});
}

WidgetManager::~WidgetManager() = default;

WidgetManager& WidgetManager::get() {
    return engine::Director::get().service<WidgetManager>();
}

void WidgetManager::fitRoot() {
    const auto window = _director.getWinSize();
    if (window.isEmpty()) return;
    const float scale = std::min(window.width / DESIGN_SIZE.width, window.height / DESIGN_SIZE.height);
    _root->setScale(scale);
    _root->setSize({window.width / scale, window.height / scale});
    updateLayout();
}

void WidgetManager::updateLayout() {
    // Lists fill their cells here, just before they are drawn.
    const engine::TextureStore::DecodingAhead decodingAhead(_director.textures());
    _root->updateLayout();
}

int WidgetManager::getWidgetCount() const {
    return countWidgetsBelow(*_root);
}

bool WidgetManager::loadUIResourceConfig(const std::string& path) {
    return _director.spriteFrames().addSheetIndex(path);
}

const std::string& WidgetManager::chooseFont(const std::string& wanted) const {
    return wanted.empty() || _usesDefaultFontOnly ? _defaultFontName : wanted;
}

void WidgetManager::preloadResourcesForUI(std::string_view filename) {
    preloadPictures(*this, *getLayout(filename));
}

void WidgetManager::preloadResources(const std::string& name) {
    auto& frames = _director.spriteFrames();
    if (!name.ends_with(".plist")) {
        frames.getPicture(name);
    } else if (!frames.hasSheet(name)) {
        frames.addSpriteFrames(name);
    }
}

const Theme& WidgetManager::getTheme() {
    if (!_theme) {
        const std::string path(THEME_FILENAME);
        auto text = _director.files().read(path);
        if (!text) throw LayoutError(path, "cannot be read");
        _theme = std::make_unique<Theme>(LayoutSource{path, std::move(*text)});
    }
    return *_theme;
}

std::shared_ptr<const LayoutElement> WidgetManager::getLayout(std::string_view filename) {
    const auto name = layoutNameOf(filename);
    if (const auto known = findIn(_layouts, name)) return *known;
    const LayoutFinder finder = [this](const std::string& wanted) -> std::optional<LayoutSource> {
        const auto path = layoutFilenameOf(wanted);
        auto text = _director.files().read(path);
        return text ? std::optional(LayoutSource{path, std::move(*text)}) : std::nullopt;
    };
    auto layout = std::make_shared<LayoutElement>(readLayout(name, getTheme(), finder));
    return _layouts[name] = std::move(layout);
}

ColourValue WidgetManager::getColor(std::string_view name, std::string_view palette) {
    Attributes attributes;
    attributes.set("color", getTheme().findColor(name, palette).value_or(""));
    ColourValue color;
    if (!attributes.readColor("color", color)) fail("the theme has no colour \"" + std::string(name) + "\"");
    return color;
}

}  // namespace zel
