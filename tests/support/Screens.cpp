/*
 * Lists the game's screens by name, each with a function that brings a freshly launched game to
 * it. Screens that depend on the player's state get it saved first: a portrait, lives or the
 * hidden switch. The pages of the registration form are reached by answering the pages before them
 * for free, which `answerForFree` also offers to other tests. The list is made once, and its
 * functions run later, each on the game it is given.
 */
#include "tests/support/Screens.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Classes/Routes.h"
#include "Classes/registration/AnswerScene.h"
#include "Classes/registration/EndRegister.h"
#include "Classes/registration/Opinion.h"
#include "Classes/scenes/GameOver.h"
#include "Classes/scenes/ModalLayer.h"
#include "Classes/scenes/SetScene.h"
#include "Classes/scenes/WinScene.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GameConfig.h"
#include "tests/support/Walkthrough.h"

namespace {

using candidate::Portrait;
using Opener = std::function<void(Game&)>;

struct FormPage {
    const char* name;
    /// The text or the picture that leads on at no cost.
    std::string_view freeAnswer;
};

// In the order in which the form shows them, because a page's index is the number of answers that
// lead to it. `SetLooks` has index 7 and is reached after 7 free answers. The first entry must
// stay first, since `answerForFree` knows the page with the die by it.
constexpr std::array<FormPage, 9> kForm{{
    {"Register", "我要考试"},
    {"SetSex", "男(免费)"},
    {"SetReChange", "没钱不充!"},
    {"SetDifficulty", "深渊(免费)"},
    {"setCountry", "yazhou.png"},
    {"setFamilyBG", "穷逼(免费)"},
    {"SetSkill", "毛都不会(免费)"},
    {"SetLooks", "随机(免费哦)"},
    {"Result", "xiaoanniu1.png"},
}};

void turnPages(Game& game, std::size_t count) {
    game.open<AnswerScene>();
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(answerForFree(game));
    }
}

/// Puts a page in the classroom, in place of the first.
template <class Page>
void openInClassroom(Game& game) {
    game.open<AnswerScene>();
    // The page is the scene's last child, and the classroom behind it stays.
    stage().scene()->children().back()->removeFromParent();
    stage().scene()->add(Page::create());
}

Opener dialogue(Portrait portrait, int line) {
    // Captured by copy, since the function runs long after `dialogue` has returned. The portrait
    // is saved before the page is made, and `line` is the number of taps on the speech button.
    return [=](Game& game) {
        candidate::savePortrait(portrait);
        openInClassroom<EndRegister>(game);
        for (int i = 0; i < line; ++i) {
            game.tapPicture("say.png");
        }
    };
}

Opener hit(Portrait portrait) {
    return [=](Game& game) {
        candidate::savePortrait(portrait);
        game.openQuestion("G01");
        solutionOf("G01").blunder(game);
        // Stops partway through the hit, which `waitOutHit` gives 0.9 seconds.
        game.wait(0.4s);
    };
}

enum class Dialog { no, yes };

Opener gameOver(Portrait portrait, Dialog dialog) {
    return [=](Game& game) {
        // The launch check sets the switch when it ends, so that must be over before the switch is
        // read and changed below.
        game.finishLoading();
        candidate::savePortrait(portrait);
        candidate::saveLives(0);
        // The switch decides on the dialog, so it is borrowed until that is settled.
        GameConfig& config = GameConfig::getInstance();
        const bool hidden = config.getIsHidden();
        // A hidden switch that is on means no dialog.
        config.setIsHidden(dialog == Dialog::no);
        game.open<GameOver>(1);
        game.wait(0.3s);
        config.setIsHidden(hidden);
    };
}

std::vector<KnownScreen> listScreens() {
    std::vector<KnownScreen> all;
    const auto add = [&all](std::string name, Opener open) {
        all.push_back({std::move(name), std::move(open)});
    };

    // A game that was just launched already shows this screen.
    add("LoadingScene", [](Game& /*game*/) {});
    add("MenuScene", [](Game& game) { game.finishLoading(); });

    for (std::size_t page = 0; page < kForm.size(); ++page) {
        add(kForm[page].name, [page](Game& game) { turnPages(game, page); });
    }
    // One free answer leads to the choice of sex, where this option costs 50 coins. A first run
    // starts with 5.
    add("CoinPrompt", [](Game& game) {
        turnPages(game, 1);
        game.tapText("女(50币)");
    });
    add("EndRegister", dialogue(Portrait::boy1, 0));
    add("EndRegister_face", dialogue(Portrait::boy1, 5));
    add("EndRegister_hands", dialogue(Portrait::boy1, 7));
    add("EndRegister_feet", dialogue(Portrait::boy1, 9));
    add("EndRegister_girl_face", dialogue(Portrait::girl2, 5));

    for (const routes::ExamScreen& screen : routes::exam()) {
        // Refers to the entry in the exam's own list, not to a copy, so that list must outlive
        // these functions.
        add(Game::nameOf(screen), [&screen](Game& game) {
            game.finishLoading();
            game.show(screen.create());
        });
    }
    add("Hit_boy", hit(Portrait::boy2));
    add("Hit_girl", hit(Portrait::girl1));

    add("GameOver", gameOver(Portrait::boy1, Dialog::no));
    add("GameOver_girl", gameOver(Portrait::girl2, Dialog::no));
    add("GameOver_dialog", gameOver(Portrait::boy1, Dialog::yes));
    add("WinScene", [](Game& game) { game.open<WinScene>(); });

    add("SetScene", [](Game& game) { game.open<SetScene>(); });
    add("SetScene_credits", [](Game& game) {
        game.open<SetScene>();
        game.tapPicture("tuandui.png");
    });
    add("Opinion", openInClassroom<Opinion>);
    add("ModalLayer", [](Game& game) {
        game.finishLoading();
        stage().scene()->add(ModalLayer::create());
    });
    return all;
}

}  // namespace

std::span<const KnownScreen> everyScreen() {
    // Static, so the span that is returned stays valid until the program ends.
    static const std::vector<KnownScreen> kScreens = listScreens();
    return kScreens;
}

bool answerForFree(Game& game) {
    // The first page has a die, which is thrown and given time to settle before the page is
    // answered.
    if (game.showsText(kForm.front().freeAnswer)) {
        game.tap({game.w / 2 + 200, game.h * 0.57f});  // the die, whatever face it shows
        game.wait(0.6s);
    }
    // Taps the first free answer that is on screen, so the caller need not know which page is
    // open. Off the form nothing matches and the result is false.
    for (const FormPage& page : kForm) {
        if (game.tapIfShown(page.freeAnswer)) {
            return true;
        }
    }
    return false;
}
