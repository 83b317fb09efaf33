// Times one screen in a real window: screen_timer WIDTH HEIGHT SCREEN. Without arguments it lists
// the screens. Each screen gets a process of its own, so that its first visit finds nothing cached
// but what the loading screen and the menu leave behind.
//
// Every line is one sample: what was timed, the screen, and milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "bench/BareFrame.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/window/sdl/SdlWindow.h"
#include "tests/support/Screens.h"
#include "tests/support/Walkthrough.h"

namespace {

constexpr int kLaterVisits = 3;
constexpr int kFrames = 5;

void sample(std::string_view what, std::string_view screen, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    std::cout << what << ' ' << screen << ' ' << time.count() << '\n';
}

class ScreenTimer {
public:
    explicit ScreenTimer(engine::PixelSize size)
        : window_({.title = "screen timer", .shape = {}, .size = size}) {}

    void time(const KnownScreen& screen) {
        // The loading screen's only first visit is part of start-up, and is measured as that.
        visit(screen, screen.name == "LoadingScene" ? "launch" : "uncached");
        for (int i = 0; i < kLaterVisits; ++i) {
            visit(screen, "cached");
        }
        timeFrames(screen.name);

        if (screen.name == "LoadingScene") {
            while (!stage().isInTransition()) {
                game_->step();
            }
            game_->wait(0.5s);
            timeFrames(screen.name + "_fading");
        }
        const auto solution = std::ranges::find(walkthrough(), screen.name, &Solution::screen);
        if (solution != walkthrough().end()) {
            solution->solve(*game_);
            timeFrames(screen.name + "_solved");
        }
    }

private:
    /// A screen that lies some taps away is charged with those taps too.
    void visit(const KnownScreen& screen, std::string_view what) {
        game_.emplace();
        if (screen.name != "LoadingScene") {
            game_->wait(0.5s);
            present();
            if (screen.name != "MenuScene") {
                game_->finishLoading();
                present();
            }
        }
        sample(what, screen.name, [&] {
            screen.open(*game_);
            present();
        });
    }

    /// The game's frames and the bare ones take turns, so that a busy machine slows both alike.
    void timeFrames(const std::string& name) {
        for (int i = 0; i < kFrames; ++i) {
            const BareFrame bare([this] { present(); });
            sample("bare", name, [&bare] { bare.present(); });
            sample("moving", name, [this] {
                game_->step();
                present();
            });
        }
    }

    /// The rig only notes which music is wanted, but a player waits for it to be opened.
    void present() {
        if (music_ != game_->audio.music && !game_->audio.music.empty()) {
            music_ = game_->audio.music;
            audio_.playMusic(music_, engine::Loop::yes);
        }
        window_.present();
    }

    engine::SdlWindow window_;
    engine::SdlAudio audio_{builtAssets()};
    std::string music_;
    std::optional<Game> game_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const KnownScreen& screen : everyScreen()) {
        if (argc != 4) {
            std::cout << screen.name << '\n';
        } else if (screen.name == argv[3]) {
            ScreenTimer({std::atoi(argv[1]), std::atoi(argv[2])}).time(screen);
        }
    }
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
