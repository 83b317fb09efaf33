#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/base/Handle.h"
#include "engine/graphics/sdl/SdlCanvas.h"
#include "engine/runtime/Application.h"
#include "engine/window/Letterbox.h"

namespace engine {

/// A resizable desktop window that shows the stage, and the frame loop that drives it. The left
/// mouse button is the finger, and being minimised is being in the background.
class SdlWindow {
public:
    struct Settings {
        std::string title;
        /// Without a size, the window takes this shape and fits the display.
        Size shape;
        std::optional<PixelSize> size;
    };

    /// Throws `std::runtime_error`, with a line for the player, if there can be no window.
    explicit SdlWindow(const Settings& settings);

    /// As asked for; a window manager may have had other ideas.
    [[nodiscard]] PixelSize openingSize() const { return openingSize_; }
    /// Runs a launched application until the window is closed or `requestQuit` is called.
    void run(Application& application);
    /// Draws the stage and shows it, as `run` does whenever something has changed.
    void present();
    /// Safe in any thread and in a signal handler, even before there is a window.
    static void requestQuit();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(const SDL_WindowEvent& event, Application& application);
    void handleButton(const SDL_MouseButtonEvent& event);
    [[nodiscard]] Letterbox pointerLetterbox() const;

    Video video_;
    PixelSize openingSize_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SdlCanvas canvas_;
    bool inBackground_ = false;
};

}  // namespace engine
