/*
 * Registers code-painted sprites and finds sprites by name. A lookup asks Resources first and then
 * the PNG files in the asset directory; a sprite found on disk is added to Resources under its
 * name. A name found in neither place is not remembered, so the next lookup tries the disk again.
 */
#include "engine/render/SpriteRegistry.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace eng {
namespace {
std::shared_ptr<Sprite> loadPng(std::string_view name) {
    if (!Resources::isSafeName(name)) return nullptr;
    std::filesystem::path path = std::filesystem::path(BOWSTRING_ASSET_DIR) / "sprites" / (std::string(name) + ".png");
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!raw) {
        log::error(fmt::format("Cannot read the sprite file {}: {}", path.string(), IMG_GetError()));
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;
    Pixmap pixels(rgba->w, rgba->h);
    // Copied row by row, because an SDL surface may pad its rows beyond width times 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + y * pixels.pitch(), static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    pixels.pitch());
    return std::make_shared<Sprite>(std::string(name), std::move(pixels));
}
}  // namespace

void SpriteRegistry::addProcedural(std::string name, int width, int height, Paint paint, Vec2 pivot,
                                   SpriteBorder border) {
    // Painting shades every pixel in code, which costs far more than the few megabytes that all
    // painted sprites together weigh: they stay across scene loads rather than be painted again.
    Resources::add<Sprite>(
        name,
        [=, paint = std::move(paint)] {
            // Captures by value: it runs when the pixels are first wanted, long after this call's
            // arguments are gone.
            auto fill = [=](Pixmap& pixels) {
                Painter painter(pixels);
                paint(painter, Vec2{float(width), float(height)});
            };
            return std::make_shared<Sprite>(name, width, height, std::move(fill), pivot, border);
        },
        Resources::Keep::always);
}

std::shared_ptr<Sprite> SpriteRegistry::tryLoad(std::string_view name) {
    if (auto s = Resources::tryLoad<Sprite>(name)) return s;
    auto file = loadPng(name);
    // The factory holds the loaded sprite and returns that same object, so its id, and with it the
    // texture key, stays the same.
    if (file) Resources::add<Sprite>(std::string(name), [file] { return file; });
    return file;
}

std::shared_ptr<Sprite> SpriteRegistry::load(std::string_view name) {
    auto s = tryLoad(name);
    if (!s) log::error(fmt::format("No sprite named \"{}\"", name));
    return s;
}

}  // namespace eng
