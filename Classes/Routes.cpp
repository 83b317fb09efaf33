/*
 * Holds the exam as one constant table of screens and answers every question about order from it.
 * A level is found in the table by its class, a question by its number, and a step past the last
 * row leads to the win scene. Play follows the rows, not the numbers: after G02 comes G12, the
 * third row. Moving a row therefore changes the game's order and nothing else here.
 */
#include "Classes/Routes.h"

#include <algorithm>
#include <array>

#include "Classes/exam/questions/G01.h"
#include "Classes/exam/questions/G02.h"
#include "Classes/exam/questions/G03.h"
#include "Classes/exam/questions/G04.h"
#include "Classes/exam/questions/G05.h"
#include "Classes/exam/questions/G06.h"
#include "Classes/exam/questions/G07.h"
#include "Classes/exam/questions/G08.h"
#include "Classes/exam/questions/G09.h"
#include "Classes/exam/questions/G10.h"
#include "Classes/exam/questions/G11.h"
#include "Classes/exam/questions/G12.h"
#include "Classes/exam/questions/G13.h"
#include "Classes/exam/questions/G14.h"
#include "Classes/exam/questions/G15.h"
#include "Classes/exam/questions/G16.h"
#include "Classes/exam/questions/G17.h"
#include "Classes/exam/questions/G18.h"
#include "Classes/exam/questions/G18_01.h"
#include "Classes/exam/questions/G18_02.h"
#include "Classes/exam/questions/G19.h"
#include "Classes/exam/questions/G20.h"
#include "Classes/exam/questions/G21.h"
#include "Classes/exam/questions/G22.h"
#include "Classes/exam/questions/G23.h"
#include "Classes/exam/questions/G24.h"
#include "Classes/exam/questions/G25.h"
#include "Classes/exam/questions/G25_1.h"
#include "Classes/exam/questions/G26.h"
#include "Classes/exam/questions/G27.h"
#include "Classes/exam/questions/G28.h"
#include "Classes/exam/questions/G29.h"
#include "Classes/exam/questions/G30.h"
#include "Classes/exam/questions/G31.h"
#include "Classes/exam/questions/G32.h"
#include "Classes/exam/questions/G33.h"
#include "Classes/exam/questions/G34.h"
#include "Classes/exam/questions/G35.h"
#include "Classes/exam/questions/G36.h"
#include "Classes/exam/questions/G37.h"
#include "Classes/exam/questions/G38.h"
#include "Classes/exam/questions/G39.h"
#include "Classes/exam/questions/G40.h"
#include "Classes/exam/questions/G41.h"
#include "Classes/exam/questions/G42.h"
#include "Classes/exam/questions/G43.h"
#include "Classes/exam/questions/G44.h"
#include "Classes/exam/questions/G45.h"
#include "Classes/exam/questions/G46.h"
#include "Classes/exam/questions/G47.h"
#include "Classes/exam/questions/G48.h"
#include "Classes/exam/questions/G49.h"
#include "Classes/exam/questions/G50.h"
#include "Classes/registration/AnswerScene.h"
#include "Classes/scenes/GameOver.h"
#include "Classes/scenes/LoadingScene.h"
#include "Classes/scenes/MenuScene.h"
#include "Classes/scenes/WinScene.h"

namespace routes {
namespace {

// Screen needs a static createScene without parameters: the table keeps its address, and no scene
// is built until somebody calls it. Rows may share a number, but a class should have one row,
// since placeOf stops at the first match.
template <class Screen>
constexpr ExamScreen screen(int number) {
    return {number, typeid(Screen), Screen::createScene};
}

// clang-format off
constexpr std::array kExam{
    screen<G01>(1),
    screen<G02>(2),
    screen<G12>(12),
    screen<G22>(22),
    screen<G20>(20),
    screen<G06>(6),
    screen<G29>(29),
    screen<G03>(3),
    screen<G47>(47),
    screen<G10>(10),
    screen<G11>(11),
    screen<G08>(8),
    screen<G13>(13),
    screen<G14>(14),
    screen<G15>(15),
    screen<G16>(16),
    screen<G30>(30),
    screen<G18>(18),
    screen<G18_01>(18),
    screen<G18_02>(18),
    screen<G19>(19),
    screen<G05>(5),
    screen<G21>(21),
    screen<G04>(4),
    screen<G23>(23),
    screen<G24>(24),
    screen<G25>(25),
    screen<G25_1>(25),
    screen<G26>(26),
    screen<G27>(27),
    screen<G28>(28),
    screen<G07>(7),
    screen<G17>(17),
    screen<G31>(31),
    screen<G32>(32),
    screen<G33>(33),
    screen<G34>(34),
    screen<G35>(35),
    screen<G36>(36),
    screen<G37>(37),
    screen<G38>(38),
    screen<G39>(39),
    screen<G40>(40),
    screen<G41>(41),
    screen<G42>(42),
    screen<G43>(43),
    screen<G44>(44),
    screen<G45>(45),
    screen<G46>(46),
    screen<G09>(9),
    screen<G48>(48),
    screen<G49>(49),
    screen<G50>(50),
};
// clang-format on

using Place = decltype(kExam)::const_iterator;

// Through the reference, typeid gives the level's actual class, so any level can pass itself as a
// plain Layer. The match is exact: a class derived from a listed screen is not found, and the
// result is then the end of the table.
Place placeOf(const Layer& level) {
    return std::ranges::find_if(
        kExam, [&level](const ExamScreen& screen) { return screen.type == typeid(level); });
}

// The end of the table is a valid argument and stands for a finished exam; any other place must be
// a row.
ScenePtr sceneAt(Place place) {
    return place == kExam.end() ? WinScene::createScene() : place->create();
}

}  // namespace

ScenePtr loading() {
    return LoadingScene::createScene();
}

ScenePtr menu() {
    return MenuScene::create();
}

ScenePtr registration() {
    return AnswerScene::create();
}

ScenePtr gameOver(int level) {
    return GameOver::createScene(level);
}

std::span<const ExamScreen> exam() {
    return kExam;
}

ScenePtr firstQuestion() {
    return kExam.front().create();
}

// For a question of several screens this is the earliest row: 18 gives G18, not G18_01 or G18_02.
// An unknown number gives null, so the caller has to check before showing it.
ScenePtr question(int number) {
    const Place place = std::ranges::find(kExam, number, &ExamScreen::number);
    return place == kExam.end() ? nullptr : place->create();
}

// The level must have a row in the table, because the place found is read without a check.
int numberOf(const Layer& level) {
    return placeOf(level)->number;
}

// Moves one row on, even within a question: G18 leads to G18_01. From G50, the last row, the step
// reaches the end and gives the win scene. The level must be in the table, as there is no stepping
// on from its end.
ScenePtr after(const Layer& level) {
    return sceneAt(placeOf(level) + 1);
}

// Searches from the level's own row for the first different number, so G18, G18_01 and G18_02 all
// lead to G19. This needs the screens of one question to stand in adjacent rows; a stray one
// further down would still be visited.
ScenePtr afterSkipping(const Layer& level) {
    const Place here = placeOf(level);
    return sceneAt(std::find_if(here, kExam.end(), [here](const ExamScreen& screen) {
        return screen.number != here->number;
    }));
}

}  // namespace routes
