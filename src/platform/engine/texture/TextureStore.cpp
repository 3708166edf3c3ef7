/*
 * Keeps one shared texture per path and fills the map from picture files, either within the call
 * or through the worker pool. Both ways open the file with openPicture and pass the outcome to
 * keep, which settles what is stored under the path. A stored placeholder counts as not loaded, so
 * a later request opens the file again. The job given to the pool touches the files and its own
 * result slot but not the map, which therefore needs no lock.
 */
#include "platform/engine/texture/TextureStore.h"

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {
namespace {

/// Reads the header only. Empty when the file is missing or no picture. Safe on a worker.
Shared<Texture> openPicture(const FileSystem& files, const std::string& path) {
    constexpr std::size_t USUAL_HEADER_BYTES = 1024;
    const auto onDisk = files.resolve(path);
    if (!onDisk) return {};
    // The start of the file is usually enough to learn the size. Where the header reaches further,
    // as behind long metadata, the next line tries again with the whole file.
    auto size = Image::peekSize(readFile(*onDisk, USUAL_HEADER_BYTES).value_or(""));
    if (!size) size = Image::peekSize(readFile(*onDisk).value_or(""));
    if (!size) return {};
    // The texture keeps the resolved path, not the bytes, so the file is read again when the
    // pixels are decoded.
    return makeShared<Texture>(path, *size, [file = *onDisk] { return Image::decode(readFile(file).value_or("")); });
}

}  // namespace

TextureStore::TextureStore(const FileSystem& files, ResourceThreadPool& pool) : _files(files), _pool(pool) {}

Shared<Texture> TextureStore::load(const std::string& path) {
    auto known = find(path);
    if (!known || known->isPlaceholder()) known = keep(path, openPicture(_files, path));
    noteAsked(*known);
    return known;
}

void TextureStore::loadAsync(const std::string& path, int priority, Callback<void(Shared<Texture>)> onLoaded) {
    const auto known = find(path);
    // A slot shared by the job, which fills it, and the callback, which empties it. The exchange
    // leaves no texture behind in the job's copy, wherever that copy is destroyed.
    const auto opened = std::make_shared<Shared<Texture>>();
    if (known && !known->isPlaceholder()) {
        // It may be removed before the request reports, and only this thread may let go of a texture that was drawn.
        _pool.submit(priority, [] {}, {this, [this, path, known, onLoaded] { onLoaded(keep(path, known)); }});
        return;
    }
    _pool.submit(priority,
                 [&files = _files, path, opened, decodesAhead = _pool.hasWorkers()] {
                     *opened = openPicture(files, path);
                     if (*opened && decodesAhead) (*opened)->decode();
                 },
                 {this, [this, path, opened, onLoaded] { onLoaded(keep(path, std::exchange(*opened, {}))); }});
}

Shared<Texture> TextureStore::keep(const std::string& path, const Shared<Texture>& opened) {
    Shared<Texture>& stored = _textures[path];
    // The first real texture wins: if two requests for one path overlap, the second result is
    // dropped and both callers get the stored one. Only a placeholder is replaced.
    if (opened && (!stored || stored->isPlaceholder())) stored = opened;
    if (!stored) {
        log_error_once("The picture {} is missing or corrupt", path);
        stored = Texture::createPlaceholder(path);
    }
    return stored;
}

void TextureStore::noteAsked(Texture& texture) {
    // The header merely forward-declares the pool, so its literal is checked against the number of
    // levels here.
    static_assert(AHEAD_PRIORITY == -ResourceThreadPool::PRIORITY_COUNT);
    if (isDecodingAhead()) texture.decodeAhead(_pool, AHEAD_PRIORITY);
}

Shared<Texture> TextureStore::find(const std::string& path) const {
    const auto found = findIn(_textures, path);
    return found ? *found : nullptr;
}

void TextureStore::remove(const std::string& path) {
    _textures.erase(path);
}

void TextureStore::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.shared().use_count() == 1; });
}

double TextureStore::getMegabytes() const {
    // Four bytes a pixel: 1024 x 1024 is 1048576 pixels, and divided by 262144 that makes 4
    // megabytes.
    constexpr double PIXELS_PER_MEGABYTE = 1024 * 1024 / 4;
    double pixels = 0;
    for (const auto& [path, texture] : _textures) pixels += texture->getWidth() * texture->getHeight();
    return pixels / PIXELS_PER_MEGABYTE;
}

std::string TextureStore::describeUse() const {
    constexpr int PIXELS_PER_KILOBYTE = 1024 / 4;
    std::string table = "texture, width, height, mem K, holders\n";
    for (const auto& [path, texture] : _textures) {
        // The holders leave out the map's own reference, so 0 marks a texture that removeUnused
        // would drop.
        table += fmt::format("{}, {}, {}, {}, {}\n", path, texture->getWidth(), texture->getHeight(),
                             texture->getWidth() * texture->getHeight() / PIXELS_PER_KILOBYTE,
                             texture.shared().use_count() - 1);
    }
    return table;
}

}  // namespace engine
