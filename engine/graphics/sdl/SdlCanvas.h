#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/sdl/Texture.h"
#include "engine/graphics/sdl/Typeface.h"

namespace engine {

/// Draws with an SDL renderer, which must outlive it. Each picture and glyph is decoded once, the
/// glyphs at the renderer's real resolution.
class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer& renderer);

    /// Blackens the whole target, and maps the visible area onto `pixels` of it.
    void beginFrame(Size visibleSize, const SDL_Rect& pixels);
    /// For when the graphics device has lost them.
    void forgetTextures();

    void fill(Size size, const Transform& toScreen, Color color) override;
    void drawPicture(const Picture& picture, const Transform& toScreen, Color tint,
                     bool mirrored) override;
    void drawGlyph(const Glyph& glyph, const Transform& toScreen, Color color) override;
    void drawThrough(std::span<const Rect> openings, const std::function<void()>& draw) override;

private:
    struct GlyphImage {
        Texture texture;
        /// In pixels from the pen, y upwards.
        Rect ink;
    };

    SDL_Texture* textureOf(const Picture& picture);
    const GlyphImage& imageOf(const Font& font, char32_t character, int pixels);
    [[nodiscard]] SDL_FPoint toPixels(Point point) const;
    void copy(SDL_Texture& texture, const SDL_Rect* part, Size size, const Transform& toScreen,
              Color tint, bool mirrored);

    SDL_Renderer& renderer_;
    SDL_Rect viewport_{};
    float visibleWidth_ = 1;
    float pixelsPerUnit_ = 1;
    std::unordered_map<std::string, Texture> pictures_;
    std::map<const Font*, Typeface> typefaces_;
    std::map<std::tuple<const Font*, int, char32_t>, GlyphImage> glyphs_;
    Texture offscreen_;
};

}  // namespace engine
