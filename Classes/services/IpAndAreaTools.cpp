/*
 * Works out a yes or no for mainland China from two chained web requests. isInChina() answers from
 * the store if it can, and otherwise asks the first service for the device's address. Both replies
 * end in handleReply(), which sends the address on to the second service and turns that one's
 * answer into the verdict. The hosts and the callback are shared by the whole program, and the
 * hosts must be set before the first request.
 */
#include "Classes/services/IpAndAreaTools.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Classes/services/Keys.h"
#include "engine/base/Log.h"
#include "engine/data/Document.h"
#include "engine/storage/Store.h"

using engine::Document;
using engine::HttpResponse;
using engine::store;

namespace {

constexpr int kHttpOk = 200;

IpAndAreaTools::Hosts serviceHosts;
IpAndAreaTools::Callback verdictCallback;

std::string urlOf(const std::string& host, const std::string& resource) {
    return host.empty() ? "" : "http://" + host + resource;
}

std::string ipEchoUrl() {
    return urlOf(serviceHosts.ipEcho, "/server/myip.jsp");
}

std::string geolocationUrl(const std::string& address) {
    // The address is the first service's reply as received, so it is encoded to stay within one
    // parameter.
    return urlOf(serviceHosts.geolocation,
                 "/service/getIpInfo.php?ip=" + engine::percentEncoded(address));
}

void report(engine::Node* sender, bool verdict) {
    if (verdictCallback) {
        verdictCallback(sender, &verdict);
    }
}

bool rulesOutMainland(const Document& member) {
    if (!member.text) {
        // A member without text rules nothing out.
        return false;
    }
    if (member.name == "country" || member.name == "city") {
        return std::ranges::any_of(
            std::array{"台湾", "香港", "澳门"},
            [&member](const char* place) { return member.text->find(place) != std::string::npos; });
    }
    // Catches every other country: "US" rules the mainland out, "CN" does not.
    return member.name == "country_id" && member.text != "CN";
}

/// The answer holds an error code and then the place. Nothing, if it cannot be read.
std::optional<bool> verdictOf(const std::string& json) {
    const auto answer = engine::parseJson(json);
    // The size is tested before the members are indexed, and an error code other than 0 makes the
    // answer unreadable.
    if (!answer || answer->members.size() < 2 || answer->members[0].integer != 0) {
        return std::nullopt;
    }
    const auto& place = answer->members[1].members;
    if (place.empty()) {
        return std::nullopt;
    }
    // One contrary member is enough: a country_id of "CN" with the city "香港" gives false.
    return std::ranges::none_of(place, rulesOutMainland);
}

void settle(bool inChina) {
    store().set(key::kRegionSettled, true);
    // A negative verdict is marked by kRegionSettled alone.
    if (inChina) {
        store().set(key::kInChina, true);
    }
    store().flush();
}

void handleReply(engine::Node* sender, const HttpResponse* response) {
    if (response == nullptr || !response->succeeded || response->status != kHttpOk) {
        report(sender, false);
        return;
    }
    // httpRequest() tags each request with its URL, which shows here which service has replied. No
    // verdict is reported yet, since the second reply will bring it.
    if (response->tag == ipEchoUrl()) {
        const std::string url = geolocationUrl(response->body);
        IpAndAreaTools::httpRequest(url);
        engine::logDebug("%s", url.c_str());
        return;
    }
    engine::logDebug("%s", response->body.c_str());
    const auto verdict = verdictOf(response->body);
    // An unreadable answer is reported as false but not saved, so a later call asks again.
    if (verdict) {
        settle(*verdict);
    }
    report(sender, verdict.value_or(false));
}

}  // namespace

void IpAndAreaTools::setHosts(Hosts hosts) {
    serviceHosts = std::move(hosts);
}

void IpAndAreaTools::isInChina(Callback callback) {
    verdictCallback = std::move(callback);
    if (store().getBool(key::kRegionSettled)) {
        // A saved verdict names this object as the sender, while one fetched by httpRequest()
        // arrives with a null sender.
        report(this, isCanShow());
    } else {
        httpRequest(ipEchoUrl());
    }
}

bool IpAndAreaTools::isCanShow() {
    return store().getBool(key::kInChina);
}

void IpAndAreaTools::httpRequest(const std::string& url) {
    engine::network().get({
        .url = url,
        .tag = url,
        .onResponse =
            [](const HttpResponse& response) { requesteCompleted(&engine::network(), &response); },
    });
}

void IpAndAreaTools::requestCompleted(engine::Node* /*sender*/, const HttpResponse* response) {
    handleReply(this, response);
}

void requesteCompleted(engine::Network* /*client*/, const HttpResponse* response) {
    handleReply(nullptr, response);
}
