/*
 * Runs each GET request on a thread of its own and brings the answer back to the main thread.
 * get() starts fetch(), which drives libcurl through perform() and collects the reply in a Body;
 * deliver() then posts the callback. One stop source ties them together: its tokens break off the
 * transfers and silence callbacks that are already posted. isConnected() stands apart and just
 * inspects the network interfaces.
 */
#include "engine/network/curl/CurlNetwork.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/time/MainThread.h"

namespace engine {
namespace {

struct Body {
    std::size_t limit = 0;
    std::string bytes{};

    /// Taking less than is offered ends the transfer.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Body& body = *static_cast<Body*>(self);
        // The size never passes the limit, so the subtraction cannot wrap, as a sum might. With a
        // limit of 65536 and 65000 bytes held, a block of 536 fits and one of 537 ends the
        // transfer.
        if (count > body.limit - body.bytes.size()) {
            return 0;
        }
        body.bytes.append(data, count);
        return count;
    }
};

/// Like `curl_easy_perform`, except that another thread can break it off.
CURLcode perform(CURL* transfer, const std::stop_token& closing) {
    const Handle<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Declared after the driver and so destroyed before it. The destructor waits for a callback
    // that is running on another thread, so the wake-up cannot reach a driver that is already
    // cleaned up.
    const std::stop_callback wakeUp(closing, [&driver] { curl_multi_wakeup(driver.get()); });

    constexpr int kLongestNapMs = 1000;
    int running = 0;
    while (!closing.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK &&
           running > 0) {
        // A wake-up sent between the check above and this call is not lost: it makes the poll
        // return at once.
        curl_multi_poll(driver.get(), nullptr, 0, kLongestNapMs, nullptr);
    }

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    // Without a message the loop was left before the transfer finished, normally because of a stop
    // request.
    const CURLcode result = outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // libcurl wants the transfer taken out before either handle is cleaned up.
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

HttpResponse fetch(const std::string& url, const HttpLimits& limits,
                   const std::stop_token& closing) {
    Body body{.limit = limits.bodyBytes};
    const Handle<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* transfer = handle.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http");
    // An empty string also overrides the proxy that environment variables may name.
    curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Body::receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    // The signals are the host's.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // A name lookup cannot be interrupted. One that hangs is left behind rather than waited for.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);

    if (const CURLcode result = perform(transfer, closing); result != CURLE_OK) {
        logDebug("no reply from %s: %s", url.c_str(), curl_easy_strerror(result));
        return {};
    }
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // A 404 counts as a success here too; callers must look at the status.
    return {.succeeded = true, .status = static_cast<int>(status), .body = std::move(body.bytes)};
}

void deliver(HttpRequest request, HttpResponse response, const std::stop_token& closing) {
    response.tag = std::move(request.tag);
    postToMainThread(
        [onResponse = std::move(request.onResponse), response = std::move(response), closing] {
            // Checked when the job runs, not when it is posted, since the network may be destroyed
            // in between. The token shares the stop state, so it can still be asked then.
            if (!closing.stop_requested()) {
                onResponse(response);
            }
        });
}

bool leadsOutside(const ifaddrs& interface) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    const sockaddr* address = interface.ifa_addr;
    // Both working flags must be set and the loopback flag clear. A running loopback has all three
    // bits, which differs from kWorking, and is turned down.
    if (address == nullptr || (interface.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking) {
        return false;
    }
    if (address->sa_family == AF_INET6) {
        // An interface gives itself a link-local address even when nothing is out there.
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    }
    return address->sa_family == AF_INET;
}

}  // namespace

CurlNetwork::CurlNetwork(const HttpLimits& limits) : limits_(limits) {}

CurlNetwork::~CurlNetwork() {
    // The stop must come first. Clearing the list waits for every thread, and without the request
    // that could take as long as the time limit.
    closing_.request_stop();
    transfers_.clear();
}

void CurlNetwork::get(HttpRequest request) {
    const std::stop_token closing = closing_.get_token();
    if (request.url.empty()) {
        // Even this failure goes through the main thread's queue, so a callback never runs inside
        // get().
        deliver(std::move(request), {}, closing);
        return;
    }
    // Finished transfers are dropped here, or the list would grow with each request. A wait of
    // zero only asks for the state.
    std::erase_if(transfers_, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto transfer = [request = std::move(request), limits = limits_, closing]() mutable {
        HttpResponse response = fetch(request.url, limits, closing);
        deliver(std::move(request), std::move(response), closing);
    };
    // The future has to be kept: one from std::async blocks in its destructor until the thread is
    // done, so dropping it would make get() wait for the reply.
    transfers_.push_back(std::async(std::launch::async, std::move(transfer)));
}

bool CurlNetwork::isConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const Handle<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (leadsOutside(*interface)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
