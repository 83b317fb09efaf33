#include "engine/graphics/sdl/Texture.h"

#include <png.h>

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The software renderer is quick only with the screen's own order of channels, ARGB in a word.
constexpr png_uint_32 kScreenOrder =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

bool keepsTexturesInMainMemory(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Fresh memory costs as much time as decoding does, so the pixels go straight into the texture.
bool decodeInPlace(png_image& png, SDL_Texture& texture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    const bool isDecoded = png_image_finish_read(&png, nullptr, pixels, pitch, nullptr) != 0;
    SDL_UnlockTexture(&texture);
    return isDecoded;
}

/// For a graphics card, where a texture that can be locked would be kept twice.
bool decodeAndUpload(png_image& png, SDL_Texture& texture) {
    std::vector<Uint32> pixels(std::size_t{png.width} * png.height);
    const auto pitch = static_cast<int>(png.width * sizeof(Uint32));
    return png_image_finish_read(&png, nullptr, pixels.data(), pitch, nullptr) != 0 &&
           SDL_UpdateTexture(&texture, nullptr, pixels.data(), pitch) == 0;
}

}  // namespace

Texture loadPng(SDL_Renderer& renderer, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const Handle<png_image, png_image_free> reading(&png);
    if (png_image_begin_read_from_file(&png, path.c_str()) != 0) {
        const bool isOpaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
        const bool inPlace = keepsTexturesInMainMemory(renderer);
        png.format = kScreenOrder;
        Texture texture(SDL_CreateTexture(
            &renderer, isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
            inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            static_cast<int>(png.width), static_cast<int>(png.height)));
        if (texture && (inPlace ? decodeInPlace : decodeAndUpload)(png, *texture)) {
            return texture;
        }
    }
    logError("the picture %s is damaged: %s", path.c_str(),
             PNG_IMAGE_FAILED(png) ? png.message : SDL_GetError());
    return nullptr;
}

}  // namespace engine
