#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// Owns what a C library hands out: `Handle<SDL_Texture, SDL_DestroyTexture>`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
