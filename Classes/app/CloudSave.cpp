/*
 * Moves the player's progress to and from the web service and decides which copy survives. A
 * download reply passes through applyDownload, which checks it, cuts it into board state and
 * fields, compares it with the key-value store and then either keeps or replaces the local
 * progress. When that returns true the account is remembered as synced, and with cloud play on
 * uploadsAllowed lets uploads through for that account alone.
 */
#include "app/CloudSave.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "app/AppGlobals.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

using engine::net::HttpClient;
using engine::net::HttpReply;
using engine::net::HttpRequest;

namespace {

/// The account whose cloud copy is known in this process: uploads under it are safe.
std::string synced;

engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }

std::string recordUrl() { return "http://" + CloudSave::serviceAddress() + CloudSave::PATH; }

/// Both handlers start alike; false when the request failed.
bool logReply(const HttpReply& reply) {
    if (!reply.tag.empty()) engine::log("{} completed", reply.tag);
    engine::log("response code: {}", reply.status);
    if (reply.succeeded()) return true;
    engine::log("response failed");
    engine::log("error buffer: {}", reply.error);
    return false;
}

/// The leading decimal number of a field, 0 when there is none.
int leadingNumber(std::string_view field) {
    // The copy gives strtoll the terminating zero that a string_view lacks, and the cut keeps it
    // from copying the rest of the record. Parsing stops at the comma, so "12,340" gives 12;
    // "99999999999" is clamped to 2147483647.
    std::string text(field.substr(0, std::min<size_t>(field.size(), 24)));
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

/// The state object's place in a reply: from the first `{"region` to the brace that balances it, which a
/// comma must follow. npos when there is none.
struct Span {
    size_t begin = std::string::npos, end = std::string::npos;  // end: just past the closing brace
};
Span findStateObject(std::string_view text) {
    size_t begin = text.find("{\"region");
    if (begin == std::string_view::npos) return {};
    // The scan starts on the opening brace, so depth is 1 after the first step. For
    // {"region":{"a":1}}, it runs 1, 2, 1, 0 and the span ends just before the comma.
    int depth = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) {
            if (i + 1 < text.size() && text[i + 1] == ',') return {begin, i + 1};
            return {};
        }
    }
    return {};
}

// Empty text is a parse error, so this also rejects a reply in which no state object was found.
bool parsesAsState(const std::string& state) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(state.c_str(), state.size());
    return !doc.HasParseError() && doc.IsObject() && doc.HasMember("region");
}

}  // namespace

std::string CloudSave::serviceAddress() {
    // A variable that is set but empty counts as unset.
    const char* address = std::getenv("HOOFHAVEN_CLOUD");
    return address && *address ? address : DEFAULT_ADDRESS;
}

const std::string& CloudSave::syncedAccount() { return synced; }
void CloudSave::resetForTest() { synced.clear(); }

bool CloudSave::uploadsAllowed(const std::string& account) {
    if (account.empty()) return false;
    if (store().getBoolForKey("play_mode", false)) return synced == account;
    return !store().getBoolForKey("Duplicated", false);
}

void CloudSave::download(const std::string& account) {
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    request.url = recordUrl() + "?username=" + HttpClient::escape(account);
    request.tag = DOWNLOAD_TAG;
    request.timeout = timeoutSeconds;
    request.maxReplyBytes = MAX_REPLY_BYTES;
    // The account is captured by value because the reply arrives after this function has returned.
    // It is marked as synced before the finish flag is raised, so code waiting for the flag
    // already sees the right upload permission.
    bool sent = HttpClient::getInstance()->send(std::move(request), [account](const HttpReply& reply) {
        if (logReply(reply)) {
            if (applyDownload(reply.body)) synced = account;
        }
        g_downloadFinish = true;
    });
    // Only a client that has shut down gives no reply at all.
    if (!sent && !HttpClient::current()) g_downloadFinish = true;
}

bool CloudSave::upload(const std::string& account, const std::string& record) {
    if (!uploadsAllowed(account)) {
        engine::log("cloud upload held: the progress here isn't known to be this account's yet");
        return false;
    }
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = recordUrl();
    // Both values are escaped, otherwise an ampersand or equals sign inside the record would split
    // the form body.
    request.body = "username=" + HttpClient::escape(account) + "&data=" + HttpClient::escape(record);
    request.tag = UPLOAD_TAG;
    request.timeout = timeoutSeconds;
    // The newest save still goes out as the game exits.
    request.sendAtExit = true;
    return HttpClient::getInstance()->send(std::move(request), [](const HttpReply& reply) {
        if (logReply(reply)) engine::log("Http Test, dump data: ");
    });
}

bool CloudSave::applyDownload(std::string_view body) {
    // Only the service's own reply is believed: a JSON object with the record as its "data" text. Parsed
    // without recursion, so that no nesting, however deep, can run the stack out.
    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (reply.HasParseError() || !reply.IsObject() || !reply.HasMember("data") || !reply["data"].IsString()) {
        engine::log("cloud download: the reply is no record of the service");
        return false;
    }
    std::string text(body);
    // Turns the record's underscores back into quotes: {_region_:1},5, becomes {"region":1},5,.
    // The whole body is converted, after which it is no longer valid JSON, so the reply has to be
    // parsed before this step.
    std::replace(text.begin(), text.end(), '_', '"');
    Span state = findStateObject(text);
    bool noRecord = reply["data"].GetStringLength() == 0;
    std::string stateText = state.begin == std::string::npos ? "" : text.substr(state.begin, state.end - state.begin);
    // Tested before the store or the board file is touched, so a broken record changes nothing.
    if (!noRecord && !parsesAsState(stateText)) {
        engine::log("cloud download: the stored record is broken; the local progress stays");
        return false;
    }

    bool duplicated = store().getBoolForKey("Duplicated", false);
    g_isEqualAccount = !duplicated;
    if (duplicated) MergeGameData::getInstance()->reset_userdefault();
    if (noRecord) {
        store().flush();
        engine::log("cloud download: no record for this account yet");
        return true;
    }

    // state.end is the index of the comma after the closing brace; one further is the start of
    // field 0.
    std::string record = text.substr(state.end + 1);
    int cloudCrown = 0, cloudExp = 0;
    int cloudWitch = getCrownAndExp(record.c_str(), cloudCrown, cloudExp);
    auto& kv = store();
    auto local = std::make_tuple(kv.getIntegerForKey("witch_level", 1), kv.getIntegerForKey("cro", 1),
                                 kv.getIntegerForKey("exp", 0));
    // Tuples compare from the left: (3, 1, 0) beats (2, 9, 500), and an exact tie keeps the local
    // progress. A record with too few fields counts as (1, 0, 0) and loses even to the defaults
    // (1, 1, 0), unless the account has changed.
    bool cloudWins = std::make_tuple(cloudWitch, cloudCrown, cloudExp) > local || !g_isEqualAccount;
    if (!cloudWins) {
        kv.flush();
        return true;
    }
    // The board goes first: if the write fails, the fields are not restored either, so cloud
    // fields never end up beside a board from another save. The false result also keeps the
    // account from being marked as synced.
    if (!engine::FileUtils::writeFileAtomically(MergeGameStateBase::getPath(1), stateText)) {
        engine::log("cloud download: the board file could not be written; the local progress stays");
        kv.flush();
        return false;
    }
    MergeGameData::save_downloadData(record.c_str());
    return true;
}

// Without a record the two references are left as they were. Example: a,b,c,d,e,f,12,340,5,"}
// gives crown 12, experience 340 and returns 5.
int CloudSave::getCrownAndExp(const char* record, int& crown, int& exp) {
    if (!record) return 1;
    std::string_view text(record);
    // Where each of the first eight comma-ended fields starts.
    size_t starts[9] = {0};
    size_t at = 0;
    for (int field = 0; field < 8; ++field) {
        size_t comma = text.find(',', at);
        if (comma == std::string_view::npos) {
            crown = exp = 0;
            return 1;
        }
        at = comma + 1;
        starts[field + 1] = at;
    }
    crown = leadingNumber(text.substr(starts[6]));
    exp = leadingNumber(text.substr(starts[7]));
    // The marker is the record's last comma followed by the quote and brace that close the reply
    // itself, which is why the record is passed with that tail still on it.
    size_t marker = text.find(",\"}", starts[7]);
    if (marker == std::string_view::npos) return 1;
    // The search starts at field 7, so marker is at least 7 and the subtraction can't wrap around.
    size_t before = text.rfind(',', marker - 1);
    size_t from = before == std::string_view::npos ? 0 : before + 1;
    return leadingNumber(text.substr(from, marker - from));
}
