/*
 * Runs the region check against local web servers and compares the verdict it reports and the
 * values it saves with what is expected. One server plays the service that tells the caller's
 * address, the other the service that places that address. The hosts are static state shared by
 * every check in the process, so they are set before a check starts and cleared when a test ends.
 * Most tests run the check on a bare rig; the last two launch the whole game.
 */
#include <gmock/gmock.h>

#include "Classes/services/GameConfig.h"
#include "engine/network/curl/CurlNetwork.h"
#include "tests/support/Game.h"
#include "tests/support/WebServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = WebServer::Reply;

// The address service answers with bare text, not JSON. This address is from a range reserved for
// documentation.
const Reply kAddress{.body = "203.0.113.7"};
// Gives the mainland verdict when it arrives whole, so a test that serves it and expects `unknown`
// shows that the transfer itself was turned down.
const std::string kMainland = R"({"code":0,"data":{"country":"中国","country_id":"CN"}})";

// The callback carries just a bool, so `elsewhere` and `unknown` both report false. They differ in
// the save: `unknown` leaves nothing there.
enum class Outcome { mainland, elsewhere, unknown };

class RegionCheck : public testing::Test {
protected:
    ~RegionCheck() override { IpAndAreaTools::setHosts({}); }

    /// Runs a check on an empty save, and expects its one callback and what it saves.
    static void expectOutcome(const IpAndAreaTools::Hosts& hosts, Outcome outcome,
                              const engine::HttpLimits& limits = {}) {
        // Declared before the rig, which keeps a reference to it, so that the engine stops before
        // the network goes.
        engine::CurlNetwork network(limits);
        Rig rig(kPhoneWidth, &network);
        IpAndAreaTools::setHosts(hosts);
        std::vector<bool> verdicts;
        // The checker is a temporary that is gone after this statement, so the answer arrives when
        // the object that asked no longer exists.
        IpAndAreaTools().isInChina(
            [&verdicts](Node*, const bool* verdict) { verdicts.push_back(*verdict); });
        EXPECT_THAT(verdicts, IsEmpty());
        EXPECT_TRUE(awaitPostedWork([&verdicts] { return !verdicts.empty(); }));
        // Gives a second callback or a late save the chance to turn up before the checks below.
        rig.step();

        engine::StoredValues expected;
        // The save is compared whole: mainland leaves both keys, elsewhere just this one with no
        // false stored for the other, and unknown an empty save.
        if (outcome != Outcome::unknown) {
            expected["key_dontRequestAngle"] = true;
        }
        if (outcome == Outcome::mainland) {
            expected["key_isInChina"] = true;
        }
        EXPECT_THAT(verdicts, ElementsAre(outcome == Outcome::mainland));
        EXPECT_EQ(rig.saveFile.flushed, expected);
    }
};

TEST_F(RegionCheck, JudgesTheGeolocationAnswer) {
    // `code` is pasted in as raw JSON, so a row can pass a string, a fraction or null: `"0"` with
    // its quotes gives `{"code":"0","data":{...}}`.
    const auto answer = [](const std::string& place, const std::string& code = "0") {
        return R"({"code":)" + code + R"(,"data":{)" + place + "}}";
    };
    // Has no closing brace or comma, so that a row can append one more member.
    const std::string china = R"("country":"中国","city":"杭州","country_id":"CN")";
    const std::vector<std::pair<std::string, Outcome>> answers{
        {answer(china + R"(,"isp":"香港电讯")"), Outcome::mainland},
        {answer(R"("ip":"203.0.113.7")"), Outcome::mainland},
        {R"({"z":0,"a":{"country_id":"CN"}})", Outcome::mainland},  // by place, not by name
        {answer(R"("country":"中国台湾","country_id":"CN")"), Outcome::elsewhere},
        {answer(R"("city":"\u9999\u6e2f","country_id":"CN")"), Outcome::elsewhere},
        {answer(R"("country_id":"CN","city":"澳门特别行政区")"), Outcome::elsewhere},
        {answer(R"("country_id":"cn","ip":"")"), Outcome::elsewhere},
        {answer(R"("country":"美国","country_id":"US")"), Outcome::elsewhere},  // the last member
        {answer(china, "1"), Outcome::unknown},
        {answer(china, R"("0")"), Outcome::unknown},
        {answer(china, "0.5"), Outcome::unknown},
        {answer(china, "null"), Outcome::unknown},
        {answer(china, "4294967296"), Outcome::unknown},
        {answer(""), Outcome::unknown},
        {R"({"code":0,"data":"invalid ip"})", Outcome::unknown},
        {R"({"code":0})", Outcome::unknown},
        {"{}", Outcome::unknown},
        {"", Outcome::unknown},
        {"<html>%s%n\xff", Outcome::unknown},
        {answer(china + R"(,"deep":)" + std::string(30'000, '[') + std::string(30'000, ']')),
         Outcome::unknown},
        {kMainland + std::string(1'000'000, ' '), Outcome::unknown},
    };
    const WebServer echo(kAddress);
    for (const auto& [body, outcome] : answers) {
        // Cut to 100 characters, since the longest body has over a million.
        SCOPED_TRACE(body.substr(0, 100));
        const WebServer geolocation({.body = body});
        expectOutcome({echo.host(), geolocation.host()}, outcome);
    }
}

TEST_F(RegionCheck, AFailureOfEitherServiceEndsItWithNothingSaved) {
    const WebServer echo(kAddress);
    const WebServer geolocation({.body = kMainland});
    const WebServer notFound({.body = kMainland, .status = 404});
    const WebServer hanging({.manner = Reply::Manner::never});
    const WebServer endless({.body = kMainland, .manner = Reply::Manner::endless});
    const WebServer cutShort({.body = kMainland, .manner = Reply::Manner::cutShort});
    for (const std::string& failing :
         std::vector<std::string>{"", WebServer::kRefusingHost, notFound.host(), hanging.host(),
                                  endless.host(), cutShort.host()}) {
        SCOPED_TRACE(failing);
        // The short limit ends the hanging and the endless reply after half a second. Each failure
        // is tried first as the address service and then as the geolocation service.
        expectOutcome({failing, geolocation.host()}, Outcome::unknown, {.time = 500ms});
        expectOutcome({echo.host(), failing}, Outcome::unknown, {.time = 500ms});
    }
    // This server was paired only with a failing address service, so a request here would mean
    // that the check went on without an address.
    EXPECT_THAT(geolocation.requests(), IsEmpty());
}

TEST_F(RegionCheck, TheGameAsksOnceAndRaisesItsFlagWhateverTheVerdict) {
    const WebServer echo({.body = "::1 &x\n"});
    const WebServer geolocation({.body = R"({"code":0,"data":{"country_id":"US"}})"});
    // Must come before the launch, which starts the check by itself.
    IpAndAreaTools::setHosts({echo.host(), geolocation.host()});
    engine::CurlNetwork network;
    Game game({.realNetwork = &network});
    const auto flag = [] { return GameConfig::getInstance().getIsInChina(); };
    // The flag tells that the check is over, not where the player is: it goes up below although
    // the answer is US.
    EXPECT_FALSE(flag());
    EXPECT_TRUE(awaitPostedWork(flag));

    // The new run finds the verdict in the save, so the flag is up without waiting and each server
    // still has one request.
    game.relaunch();
    EXPECT_TRUE(flag());
    EXPECT_THAT(echo.requests(), ElementsAre("/server/myip.jsp"));
    // The address is escaped as a whole, line break included: `:` becomes %3A, the space %20, `&`
    // %26 and the line break %0A. A bare `&` would start another parameter.
    EXPECT_THAT(geolocation.requests(), ElementsAre("/service/getIpInfo.php?ip=%3A%3A1%20%26x%0A"));
}

TEST_F(RegionCheck, ASavedVerdictIsReportedAtOnce) {
    for (const bool saved : {true, false}) {
        const Game game({.saved = {{"key_dontRequestAngle", true}, {"key_isInChina", saved}}});
        IpAndAreaTools check;
        std::vector<std::pair<Node*, bool>> calls;
        check.isInChina(
            [&calls](Node* sender, const bool* verdict) { calls.emplace_back(sender, *verdict); });
        // There is no waiting here: the callback has run before `isInChina` returns, with the
        // checker itself as the sender.
        EXPECT_THAT(calls, ElementsAre(testing::Pair(&check, saved)));
    }
}

}  // namespace
