/*
 * Checks where nodes lie on the stage and how large they are. Nodes are added to the empty scene
 * and their boxes read back at once, without a step, for several view shapes, for placing by
 * corner or centre, under a parent's scale and turn, and for text.
 */
#include "engine/graphics/Assets.h"
#include "tests/engine/EmptyStage.h"

namespace {

using Space = EmptyStage;

MATCHER_P2(IsAt, x, y, "") {
    return std::hypot(arg.x - static_cast<float>(x), arg.y - static_cast<float>(y)) < 0.01f;
}

TEST_F(Space, TheHeightIsFixedAndTheWidthFollowsTheView) {
    // The width is 1136 times the view's width over its height: 1536 / 2048 * 1136 = 852. An empty
    // view has no such ratio and gets 640.
    for (const auto& [shape, width] :
         {std::pair<Size, float>{{320, 568}, 640}, {{1536, 2048}, 852}, {{}, 640}}) {
        stage().setView({"test", shape});
        EXPECT_EQ(stage().visibleSize(), (Size{width, 1136}));
        EXPECT_EQ(makeColorLayer(kRed)->boundingBox(), (Rect{0, 0, width, 1136}));
    }
}

TEST_F(Space, LayersArePlacedByTheirCornerAndEverythingElseByItsCentre) {
    const Point place{100, 200};
    for (Node* node : std::initializer_list<Node*>{&scene().add(makeColorLayer(kRed), place),
                                                   &scene().add(makeMenu(), place)}) {
        EXPECT_EQ(node->boundingBox(), (Rect{100, 200, w, h}));
    }
    for (Node* node : std::initializer_list<Node*>{
             &scene().add(makeSprite("cup.png"), place),
             &scene().add(makeImageItem("cup.png", "cup.png"), place),
             &scene().add(engine::makeLabel("题", "word.ttf", {.size = 30}), place)}) {
        EXPECT_GT(node->size().width, 0);
        EXPECT_THAT(node->boundingBox().centre(), IsAt(100, 200));
    }
}

TEST_F(Space, AChildStartsAtItsParentsCornerAndFollowsItsScaleAndClockwiseTurn) {
    Node& parent = scene().add(makeBox({100, 40}), {300, 500});
    // The parent's corner is at (250, 480), which puts the child at (350, 500). Doubled about its
    // centre, the parent moves the child from 50 to 100 to the right, and the quarter turn brings
    // it 100 below.
    const Node& child = parent.add(makeBox({10, 10}), Point{100, 20});  // mid right edge
    EXPECT_THAT(centreOf(child), IsAt(350, 500));
    parent.setScale(2);
    EXPECT_THAT(centreOf(child), IsAt(400, 500));
    parent.setRotation(90);
    EXPECT_THAT(centreOf(child), IsAt(300, 400));
    // Ten below the child's centre on screen is, with turn and scale undone, 5 to the right of its
    // own centre (5, 5).
    EXPECT_THAT(child.toScreen().undo({300, 390}), IsAt(10, 5));

    const Rect box = parent.boundingBox();
    EXPECT_THAT((Point{box.x, box.y}), IsAt(260, 400));
    EXPECT_THAT((Point{box.right(), box.top()}), IsAt(340, 600));
}

TEST_F(Space, ALabelIsAsWideAsItsAdvancesAndOneLineHighPerLine) {
    const auto sizeOf = [](std::string_view text, float width = 0) {
        return engine::makeLabel(text, "word.ttf", {.size = 40, .width = width})->size();
    };
    const Size one = sizeOf("题");
    EXPECT_NEAR(one.width, 40, 4);
    EXPECT_FLOAT_EQ(one.height, engine::assets().font("word.ttf").lineHeight() * 40);
    EXPECT_GT(sizeOf(" ").width, 0);
    EXPECT_FLOAT_EQ(sizeOf("题 题 ").width, 2 * (one.width + sizeOf(" ").width));
    EXPECT_EQ(sizeOf("题\n题题"), (Size{2 * one.width, 2 * one.height}));
    // Two characters of about 40 fit into 100, a third does not. The label takes the width of the
    // column, not of its text.
    EXPECT_EQ(sizeOf("题题题", 100), (Size{100, 2 * one.height}));
    EXPECT_EQ(sizeOf("题", 10), one) << "too narrow a column must not open with an empty line";
}

}  // namespace
