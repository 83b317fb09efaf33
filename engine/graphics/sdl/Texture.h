#pragma once

#include <SDL.h>

#include <string>

#include "engine/base/Handle.h"

namespace engine {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// In the format `RGB888` if the picture is opaque. A damaged file is reported, and gives null.
Texture loadPng(SDL_Renderer& renderer, const std::string& path);

}  // namespace engine
