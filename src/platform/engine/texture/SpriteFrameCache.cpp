/*
 * Finds pictures by name and adds their sheets on demand. `getPicture` asks `find`, which on a
 * miss looks up the name's sheet in `_sheetOfFrame`, has `addSpriteFrames` read it and looks
 * again; a name that is still unknown is loaded as a path. `_sheets` keeps the names that each
 * sheet brought, which tells whether it is added and what to erase with it.
 */
#include "platform/engine/texture/SpriteFrameCache.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {
namespace {

constexpr std::string_view FRAME_PREFIX = "plist:";

/// The lines that are neither empty nor comments.
std::vector<std::string> contentLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of("\r\n"), text.size());
        if (length > 0 && text.front() != '#') lines.emplace_back(text.substr(0, length));
        // The last line may lack a line break, so the step is capped at what is left. Of a "\r\n"
        // pair, the second character gives an empty line, which is skipped.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

struct ListedFrame {
    std::string name;
    Rect rect;
    Insets borders;
};

std::optional<std::vector<ListedFrame>> readFrameList(const FileSystem& files, const std::string& plist) {
    const auto text = files.read(plist);
    if (!text) return std::nullopt;
    std::vector<ListedFrame> frames;
    for (const std::string& line : contentLines(*text)) {
        auto& [name, rect, borders] = frames.emplace_back();
        std::istringstream fields(line);
        fields >> name >> rect.x >> rect.y >> rect.width >> rect.height;
        fields >> borders.left >> borders.top >> borders.right >> borders.bottom;
        // One line with a missing or malformed number rejects the whole list. Reaching the end
        // right after the last number is no failure.
        if (!fields) return std::nullopt;
    }
    return frames;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(const FileSystem& files, TextureStore& textures)
    : _files(files), _textures(textures) {}

bool SpriteFrameCache::addSpriteFrames(const std::string& plist, const std::string& picture) {
    const auto listed = readFrameList(_files, plist);
    if (!listed) {
        log_error_once("The sprite sheet {} is missing or corrupt", plist);
        return false;
    }
    // "a/b.plist" gives "a/b.png"; a name without a dot just gets ".png" added.
    const auto texture = _textures.load(picture.empty() ? plist.substr(0, plist.rfind('.')) + ".png" : picture);
    std::vector<std::string>& names = _sheets[plist] = {};
    for (const auto& [name, rect, borders] : *listed) {
        SpriteFrame frame(texture, rect);
        // The listed rectangle does not fit the placeholder's own size, so the whole placeholder
        // is stretched over the frame's natural size instead.
        if (texture->isPlaceholder()) {
            frame.source = texture->getRect();
            frame.content = {Vec2(), frame.size};
        }
        if (borders != Insets()) frame.borders = borders;
        add(name, std::move(frame));
        names.push_back(name);
    }
    return true;
}

bool SpriteFrameCache::addSheetIndex(const std::string& path) {
    constexpr std::string_view SHEET_PREFIX = "sheet ";
    const auto text = _files.read(path);
    if (!text) {
        log_error_once("The list of sprite sheets {} is missing", path);
        return false;
    }
    std::string sheet;
    for (std::string& line : contentLines(*text)) {
        if (line.starts_with(SHEET_PREFIX)) {
            sheet = line.substr(SHEET_PREFIX.size());
        } else if (!sheet.empty()) {
            // Names before the first sheet line are ignored, and a name listed under two sheets
            // belongs to the later one.
            _sheetOfFrame[std::move(line)] = sheet;
        }
    }
    return true;
}

void SpriteFrameCache::removeSpriteFrames(const std::string& plist) {
    const auto sheet = _sheets.extract(plist);
    // Taking the entry out also makes `hasSheet` false, so `find` can add the sheet again through
    // the index.
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) _frames.erase(name);
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame frame) {
    _frames[name] = std::move(frame);
}

Ptr<const SpriteFrame> SpriteFrameCache::find(const std::string& name) {
    if (const auto frame = findIn(_frames, name)) return frame;
    const auto sheet = findIn(_sheetOfFrame, name);
    // A sheet that is already added but lacks the name is not read again. One that could not be
    // read never entered `_sheets`, so it is tried at each request.
    if (!sheet || hasSheet(*sheet) || !addSpriteFrames(*sheet)) return {};
    return findIn(_frames, name);
}

SpriteFrame SpriteFrameCache::getPicture(const std::string& nameOrPath) {
    const std::string name = nameOrPath.substr(nameOrPath.starts_with(FRAME_PREFIX) ? FRAME_PREFIX.size() : 0);
    if (name.empty()) return {};
    const auto frame = find(name);
    if (!frame) return SpriteFrame(_textures.load(name));
    if (frame->texture) _textures.noteAsked(*frame->texture);
    return *frame;
}

}  // namespace engine
