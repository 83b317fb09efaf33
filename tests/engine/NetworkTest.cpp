/*
 * Sends requests through CurlNetwork to WebServer instances and checks what comes back, when, and
 * on which thread. The fixture collects replies in a list, and fetch runs posted work until one
 * has arrived. A getaddrinfo defined here makes one host name hang and counts those lookups, so
 * that a test knows when a request is stuck in one.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>
#include <optional>

#include "engine/network/curl/CurlNetwork.h"
#include "tests/support/WebServer.h"

using namespace std::chrono_literals;
using engine::CurlNetwork;
using engine::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using Manner = WebServer::Reply::Manner;

namespace {

const std::string kHangingName = "hangs.invalid";
// Atomic, because the lookup can run on another thread than the test that reads the count.
std::atomic<int> hangingLookups = 0;

}  // namespace

/// Stands in front of the system's name lookup, so that one name can hang without any traffic.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* service,
                                                          const addrinfo* hints, addrinfo** found) {
    // The name may be null by the rules of getaddrinfo, and comparing a null pointer with a string
    // is undefined.
    if (name != nullptr && name == kHangingName) {
        ++hangingLookups;
        std::this_thread::sleep_for(1h);
    }
    // RTLD_NEXT finds the definition after this one; calling getaddrinfo by name would come
    // straight back here.
    const auto system = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(name, service, hints, found);
}

namespace {

class Http : public testing::Test {
protected:
    void get(const std::string& url) {
        network->get({url, "tag of " + url, [this](const HttpResponse& response) {
                          EXPECT_EQ(std::this_thread::get_id(), mainThread);
                          responses.push_back(response);
                      }});
    }

    HttpResponse fetch(const std::string& url) {
        responses.clear();
        get(url);
        EXPECT_THAT(responses, IsEmpty()) << "called back from within the request";
        EXPECT_TRUE(awaitPostedWork([this] { return !responses.empty(); })) << url;
        EXPECT_EQ(responses.size(), 1) << url;
        EXPECT_EQ(responses.at(0).tag, "tag of " + url);
        return responses.at(0);
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<HttpResponse> responses;
    // With an hour to spare, a request that should fail has to do so by itself, not by running out
    // of time. Declared last, the network is destroyed first, before the list its callbacks write
    // to.
    std::optional<CurlNetwork> network{engine::HttpLimits{.time = 1h, .bodyBytes = 100}};
};

TEST_F(Http, DeliversStatusAndBodyStraightFromTheHost) {
    // Two characters of 3 bytes and a zero byte make 7, and 7 + 93 = 100. The zero would cut the
    // body short if it were handled as a C string.
    const std::string body = std::string("你好\0", 7) + std::string(93, 'x');  // the very limit
    const WebServer server({.body = body, .status = 404});
    const WebServer proxy({});
    // curl follows this variable by default, and no_proxy could exempt the host, so both spellings
    // of that are cleared to make the test count.
    setenv("http_proxy", proxy.url().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    const HttpResponse response = fetch(server.url() + "a?b=" + engine::percentEncoded("1 &好\n"));
    unsetenv("http_proxy");

    // A 404 is still a whole reply, so the request has succeeded.
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, body);
    EXPECT_THAT(server.requests(), ElementsAre("/a?b=1%20%26%E5%A5%BD%0A"));
    EXPECT_THAT(proxy.requests(), IsEmpty());
}

TEST_F(Http, FailsWithoutAWholeReplyOfModestSize) {
    const WebServer oneTooMany({.body = std::string(101, 'x')});
    const WebServer endless({.body = "x", .manner = Manner::endless});
    const WebServer cutShort({.body = "x", .manner = Manner::cutShort});
    for (const std::string& url : std::vector<std::string>{
             oneTooMany.url(), endless.url(), cutShort.url(), "", "http://", "http://a b/",
             std::string("http://") + WebServer::kRefusingHost, "file:///dev/null"}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, GivesUpOnAHangingServerOrNameLookup) {
    // Destroys the network with the hour's limit before it builds this one.
    network.emplace(engine::HttpLimits{.time = 100ms});
    const WebServer hanging({.manner = Manner::never});
    EXPECT_FALSE(fetch(hanging.url()).succeeded);
    EXPECT_FALSE(fetch("http://" + kHangingName).succeeded);
}

TEST_F(Http, HangingRequestsHoldUpNeitherOthersNorTheExit) {
    const WebServer hanging({.manner = Manner::never});
    const WebServer prompt({.body = "here"});
    // The count runs on across tests, so only its growth from here on shows that this test's
    // lookup has begun.
    const int earlierLookups = hangingLookups;
    get(hanging.url());
    get("http://" + kHangingName);
    // Both requests must really be stuck before the prompt one is sent, or it might win just by
    // being early.
    ASSERT_TRUE(awaitPostedWork(
        [&] { return !hanging.requests().empty() && hangingLookups > earlierLookups; }));
    EXPECT_EQ(fetch(prompt.url()).body, "here");

    responses.clear();
    network.reset();  // would take the hour of the time limit if it waited
    // Gives a reply posted before or during the reset its chance to be wrongly delivered.
    engine::runPostedWork();
    EXPECT_THAT(responses, IsEmpty());
}

}  // namespace
