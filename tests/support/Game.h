#pragma once

#include <memory>

#include "Classes/AppDelegate.h"
#include "Classes/Routes.h"
#include "tests/support/Rig.h"

struct Launch {
    float width = kPhoneWidth;
    /// Off, as a host turns it off: the registration and the offer wall can then be reached.
    bool hiddenSwitch = true;
    /// What an earlier run has saved. Nothing makes this the first run.
    engine::StoredValues saved{};
    engine::Network* realNetwork = nullptr;
};

/// The whole game, just launched: the loading screen is on stage.
class Game : public Rig {
public:
    explicit Game(const Launch& launch = {});
    ~Game();

    /// Ends the game and launches it again on what it has saved.
    void relaunch();
    /// Waits for the loading screen to go, if it is there.
    void finishLoading();

    /// Goes straight to a screen, which is made with `createScene` or else `create`.
    template <class Screen, class... Arguments>
    void open(Arguments... arguments) {
        finishLoading();
        if constexpr (requires { Screen::createScene(arguments...); }) {
            show(Screen::createScene(arguments...));
        } else if constexpr (std::is_base_of_v<Scene, Screen>) {
            show(Screen::create(arguments...));
        } else {
            show(makeScene(Screen::create(arguments...)));
        }
    }
    /// Goes straight to a screen of the exam by its class name.
    void openQuestion(std::string_view name);
    static std::string nameOf(const routes::ExamScreen& screen);

    /// Taps the topmost such text or picture, and says whether there was one.
    bool tapIfShown(std::string_view textOrPicture);

    /// Changes the save under the running game.
    void save(std::string_view key, const engine::StoredValue& value);
    /// What has been flushed under a key; 0 if nothing has.
    [[nodiscard]] int saved(std::string_view key) const;
    [[nodiscard]] int lives() const { return saved("hp"); }
    [[nodiscard]] int coins() const { return saved("LeftCoins_Number"); }

    // The exam's furniture.

    [[nodiscard]] bool showsAnswerPanel() const { return showsPicture("kuang.png"); }
    /// The place of the option with this tag in a column of four.
    [[nodiscard]] Point option(int tag, float offset = 220, float step = 100) const;
    void tapOk() { tap({w / 2 + 199, h / 2 - 224}); }
    void tapSkip() { tap({w / 2 + 128, h / 15 + 5}); }
    void waitOutHit() { wait(0.9s); }

    std::unique_ptr<AppDelegate> application;

private:
    void start();
    void quit();

    bool hiddenSwitch;
    engine::Notifications::Subscription switchOff;
};
