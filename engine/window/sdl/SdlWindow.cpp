#include "engine/window/sdl/SdlWindow.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/window/Pacer.h"

namespace engine {
namespace {

std::atomic<bool> quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

template <class T>
T* required(T* made) {
    if (made == nullptr) {
        throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    }
    return made;
}

/// Asking OpenGL would mean loading its emulation, which takes longer than the rest of start-up.
bool hasGraphicsCard() {
    constexpr std::array kDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(kDevices, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

PixelSize displaySize() {
    SDL_Rect bounds{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

bool isShown(SDL_Window& window) {
    return (SDL_GetWindowFlags(&window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

SDL_Renderer* makeRenderer(SDL_Window& window) {
    // Made without flags, so that the software renderer steps in if OpenGL fails.
    SDL_Renderer* renderer = required(SDL_CreateRenderer(&window, -1, 0));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if ((info.flags & SDL_RENDERER_ACCELERATED) != 0) {
        SDL_RenderSetVSync(renderer, 1);
    }
    logDebug("[engine] renderer %s", info.name);
    return renderer;
}

}  // namespace

// These are defaults: SDL's environment variables still have the last word.
SdlWindow::Video::Video() {
    // Left to itself, SDL would fall back on a driver that shows nothing to anybody.
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            std::string("there is no display to open the window on (is DISPLAY set?): ") +
            SDL_GetError());
    }
    // Only X11 can show a frame without OpenGL.
    if (!hasGraphicsCard() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Nothing is typed, so an input method should not pop up.
    SDL_StopTextInput();
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const Settings& settings)
    : openingSize_(settings.size.value_or(windowFitting(settings.shape, displaySize()))),
      window_(required(
          SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           openingSize_.width, openingSize_.height,
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
      renderer_(makeRenderer(*window_)),
      canvas_(*renderer_) {
    // Only now, as choosing a renderer may replace the window.
    SDL_ShowWindow(window_.get());
}

void SdlWindow::requestQuit() {
    quitRequested = true;
}

void SdlWindow::run(Application& application) {
    using Clock = std::chrono::steady_clock;
    Pacer pacer(Clock::now());
    // The first step puts the first scene on stage, and need not be waited for.
    stage().step();
    while (!quitRequested) {
        if (stage().needsFrame()) {
            present();
        }
        std::this_thread::sleep_until(pacer.nextStep());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event, application);
        }
        // In the background too: a stopped stage still takes what other threads post.
        for (int steps = pacer.takeSteps(Clock::now()); steps > 0; --steps) {
            stage().step();
        }
    }
}

void SdlWindow::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT:
            requestQuit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, application);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                stage().touchMoved(pointerLetterbox().toDesign(event.motion.x, event.motion.y));
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            canvas_.forgetTextures();
            stage().requestFrame();
            break;
        default:
            break;
    }
}

void SdlWindow::handleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            logDebug("[engine] window %dx%d", event.data1, event.data2);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            stage().requestFrame();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            stage().interruptTouch();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!std::exchange(inBackground_, true)) {
                logDebug("[engine] background");
                stage().interruptTouch();
                application.onEnteredBackground();
            }
            break;
        // Which of these a window gets on coming back depends on the window manager. A window
        // that is still out of sight gets them too, when any of its states changes.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (isShown(*window_) && std::exchange(inBackground_, false)) {
                logDebug("[engine] foreground");
                application.onEnteringForeground();
            }
            break;
        default:
            break;
    }
}

void SdlWindow::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Letterbox letterbox = pointerLetterbox();
    const Point location = letterbox.toDesign(event.x, event.y);
    if (!letterbox.covers(event.x, event.y)) {
        stage().interruptTouch();
    } else if (event.state == SDL_PRESSED) {
        stage().touchBegan(location);
    } else {
        stage().touchEnded(location);
    }
}

// On a dense display the pointer counts in coarser pixels than the renderer.
Letterbox SdlWindow::pointerLetterbox() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {stage().visibleSize(), size};
}

void SdlWindow::present() {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    const Size visibleSize = stage().visibleSize();
    const PixelBox box = Letterbox(visibleSize, output).picture();
    canvas_.beginFrame(visibleSize, {box.left, box.top, box.size.width, box.size.height});
    stage().draw(canvas_);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
