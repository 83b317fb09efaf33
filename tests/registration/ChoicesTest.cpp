/*
 * Plays the registration form from the page after the name draw to the result. The fixture rolls a
 * name, walks to the wanted page by the free answers and arrives there with an exact number of
 * coins. Each test then picks answers by caption or picture and checks the page on show, the
 * balance, the saved sex and score, and the commands sent to Java. Balance and scores are read
 * from the save, so a test sets them before the walk begins.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "Classes/registration/AnswerScene.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In the order in which the form shows them, so page + 1 is the next page. The numbers also index
// kTitles and kFreeAnswers.
enum PageNumber : std::size_t {
    kSex,
    kRecharge,
    kDifficulty,
    kCountry,
    kFamily,
    kSkill,
    kLooks,
    kResult
};

constexpr std::array kTitles{
    "请选择性别:", "充值\n可使你的人生更丰富", "请选择生存难度", "请选择国家地区",
    "请选择出身",  "请选择主要技能",           "请选择长像",     "您的随机结果为:"};
// One entry fewer than the titles: the walk ends at the result page and needs no answer for it.
constexpr std::array kFreeAnswers{"男(免费)",   "没钱不充!",      "深渊(免费)",  "yazhou.png",
                                  "穷逼(免费)", "毛都不会(免费)", "随机(免费哦)"};
constexpr const char* kGirl = "女(50币)";
constexpr const char* kReroll = "再次随机,10币";
constexpr const char* kOpenWall = R"({"group":"ad", "func":"openAdWall", "attr":{"index":0}})";

struct Choices : testing::Test {
    void pick(std::string_view answer) {
        if (answer.ends_with(".png")) {
            game.tapPicture(answer);
        } else {
            game.tapText(answer);
        }
    }

    /// Starts a registration and goes to a page by the free answers, with so many coins left there.
    void reach(std::size_t page, int coins, bool girl = false) {
        // A girl pays 50 coins on the first page, so they are added beforehand: to have 49 left on
        // a later page, the walk starts with 99.
        game.save("LeftCoins_Number", coins + (girl ? 50 : 0));
        game.open<AnswerScene>();
        game.tapPicture("6.png");
        // The exam button does nothing until the roll of the die is over.
        game.wait(0.6s);
        game.tapText("我要考试");
        for (std::size_t passed = kSex; passed < page; ++passed) {
            pick(girl && passed == kSex ? kGirl : kFreeAnswers[passed]);
        }
        // A failed assertion leaves only this function; the test that called it goes on.
        ASSERT_TRUE(isOn(page)) << kTitles[page];
        // What the walk itself sent must not count in the exact lists the tests compare.
        game.java.commands.clear();
    }

    [[nodiscard]] bool isOn(std::size_t page) const { return game.showsText(kTitles[page]); }
    [[nodiscard]] bool showsPrompt(int coins) const {
        return game.showsText(formatText("您的余额为:%d币\n无法选择", coins));
    }

    Game game{{.hiddenSwitch = false}};
};

TEST_F(Choices, TheFreeRoadLeadsToTheExamAndCostsNothing) {
    // A girl's code from an earlier run. The free answer has to overwrite it, or the boy's
    // portrait would not appear at the end.
    game.save("sex", 3);
    reach(kResult, 0);
    game.tapPicture("xiaoanniu1.png");
    // The coin label goes away with the form, so the pointer to it must not stay behind.
    EXPECT_EQ(GameConfig::getInstance().getCoinLab(), nullptr);
    for (int line = 0; line < 11; ++line) {
        game.tapPicture("say.png");
    }

    EXPECT_EQ(game.screen(), "G01");
    EXPECT_TRUE(game.showsPicture("boy1_hp05.png"));
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.saved("boyScore") + game.saved("girlScore"), 0);
}

TEST_F(Choices, EveryPriceIsRefusedOneShortAndPaidExactlyIntoTheScoreOfTheCandidatesSex) {
    struct Priced {
        PageNumber page;
        const char* answer;
        int price;
    };
    const std::vector<Priced> answers{
        {kDifficulty, "简单(50币)", 50}, {kDifficulty, "中等(40币)", 40},
        {kDifficulty, "困难(20币)", 20}, {kCountry, "ouzhou.png", 30},
        {kCountry, "feizhou.png", 10},   {kCountry, "oluosi.png", 20},
        {kCountry, "meizhou.png", 40},   {kFamily, "高富帅(30币)", 30},
        {kFamily, "富二代(40币)", 40},   {kFamily, "官二代(50币)", 50},
        {kFamily, "军二代(50币)", 50},   {kFamily, "我爸是葛洛文(100币)", 100},
        {kSkill, "赚钱(100币)", 100},    {kSkill, "把妹(100币)", 100},
        {kSkill, "文艺(50币)", 50},      {kSkill, "技工(30币)", 30},
        {kSkill, "泡面(10币)", 10},      {kLooks, "90币", 90},
        {kLooks, "100币", 100},
    };
    for (const bool girl : {false, true}) {
        for (const auto& [page, answer, price] : answers) {
            SCOPED_TRACE(formatText("%s, %s", answer, girl ? "girl" : "boy"));
            game.save("boyScore", 1);
            game.save("girlScore", 2);
            // For a girl and a price of 50 the walk leaves 49 coins; the refusal keeps them, and
            // one more coin makes the purchase exact. Her score then goes from 2 to 52: the 50
            // coins paid for the sex itself are not in it.
            reach(page, price - 1, girl);
            pick(answer);
            EXPECT_TRUE(showsPrompt(price - 1));
            game.tapPicture("btn_X.png");

            PlatformUtil::callbackAddCoin(1);
            pick(answer);
            EXPECT_TRUE(isOn(page + 1));
            EXPECT_FALSE(isOn(page));
            EXPECT_TRUE(game.showsText("0"));
            EXPECT_EQ(game.coins(), 0);
            EXPECT_EQ(game.saved("boyScore"), girl ? 1 : 1 + price);
            EXPECT_EQ(game.saved("girlScore"), girl ? 2 + price : 2);
        }
    }
}

TEST_F(Choices, ThePromptLocksThePageAndLeadsToTheOfferWall) {
    reach(kSex, 49);
    pick(kGirl);
    // While the prompt is open, even a free answer must not turn the page.
    pick("男(免费)");
    EXPECT_TRUE(isOn(kSex));
    EXPECT_TRUE(showsPrompt(49));
    EXPECT_EQ(game.saved("sex"), 0);

    pick("领取金币");
    EXPECT_THAT(game.java.commands, ElementsAre(kOpenWall));
    EXPECT_FALSE(showsPrompt(49));
    PlatformUtil::callbackAddCoin(1);
    EXPECT_TRUE(game.showsText("50"));

    pick(kGirl);
    EXPECT_TRUE(game.showsText("老娘要充!!"));
    EXPECT_EQ(game.saved("sex"), 2);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.saved("girlScore"), 0);
}

TEST_F(Choices, TheRechargeButtonOpensTheWallEveryTime) {
    reach(kRecharge, 0);
    pick("老子要充!!");
    pick("老子要充!!");
    EXPECT_THAT(game.java.commands, ElementsAre(kOpenWall, kOpenWall));
    EXPECT_TRUE(isOn(kRecharge));
}

TEST_F(Choices, TheLongestCaptionStaysOnItsButton) {
    reach(kFamily, 0);
    // The long caption is shrunk to fit the button, while a short one keeps its full size.
    EXPECT_LT(screenBoxOf(*game.text("我爸是葛洛文(100币)")).width,
              game.sprite("button_orange.png")->size().width);
    EXPECT_EQ(game.text("穷逼(免费)")->scale(), 1);
}

// The limit is 280 for boys and 180 for girls, and one point more gives the other portrait. The
// 100 coins paid here would lift 280 to 380, so code 0 proves that the portrait is chosen by the
// score as it was before the payment.
TEST_F(Choices, TheScoreBeforeTheLooksDecidesThePortrait) {
    struct Case {
        bool girl;
        int score;
        int code;
        const char* photo;
    };
    for (const auto& [girl, score, code, photo] : {Case{false, 280, 0, "boy1_hp05.png"},
                                                   {false, 281, 1, "boy2_hp05.png"},
                                                   {true, 180, 2, "girl2_hp05.png"},
                                                   {true, 181, 3, "girl1_hp05.png"}}) {
        SCOPED_TRACE(photo);
        game.save(girl ? "girlScore" : "boyScore", score);
        reach(kLooks, 100, girl);
        pick("100币");
        EXPECT_EQ(game.saved("sex"), code);
        EXPECT_TRUE(game.showsPicture(photo));
        EXPECT_TRUE(game.showsPicture(girl ? "yicun1.png" : "yicun.png"));
    }
}

TEST_F(Choices, TheRerollStartsAfreshForTenCoinsThatFeedNoScore) {
    reach(kResult, 9);
    pick(kReroll);
    // This tap meets the open prompt, so the form does not go on to the dialogue.
    pick("xiaoanniu1.png");
    EXPECT_TRUE(showsPrompt(9));
    pick("btn_X.png");

    PlatformUtil::callbackAddCoin(1);
    pick(kReroll);
    EXPECT_TRUE(game.showsText("还剩下3次机会"));
    EXPECT_TRUE(game.showsText("0"));
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.saved("boyScore"), 0);

    PlatformUtil::callbackAddCoin(50);
    EXPECT_TRUE(game.showsText("50")) << "the new form's coin line";
}

TEST_F(Choices, TheCommentButtonComplainsOnlyWithoutANetwork) {
    reach(kResult, 0);
    pick("xiaoanniu3.png");
    // The tap before this line must send nothing: the list below holds one toast for two taps.
    game.network.connected = false;
    pick("xiaoanniu3.png");
    EXPECT_THAT(game.java.commands, ElementsAre(HasSubstr("您的网络好像挂了")));
}

}  // namespace
