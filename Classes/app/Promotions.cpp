// Promotional content: each entry of the bridge's list names an archive and the folder it unpacks to.
// A missing folder is downloaded, written into the writable directory under the MD5 of its URL, and
// unpacked on the zip tools' worker; the entry is done once its folder stands whole.

#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/VellBridge.h"
#include "app/ZipTools.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Zip.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::net::HttpReply;
using engine::net::HttpRequest;

namespace {

constexpr const char* PROMOTION_TAG = "GET promotion";
constexpr const char* UNPACKING_KEY = "promotion unpacking";
constexpr float UNPACKING_POLL_SECONDS = 0.1f;

/// The lower-case hexadecimal MD5 digest of a text.
std::string md5Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0xF]);
    }
    return out;
}

/// An archive being unpacked for entry `index`, which must still name the same URL when it is done.
struct Unpacking {
    int index;
    std::string url;
    std::future<bool> result;
};

/// Engine thread only.
std::vector<Unpacking>& unpacking() {
    static std::vector<Unpacking> list;
    return list;
}

VellBridge::PromotionEntry* entryFor(int index, const std::string& url) {
    auto& list = VellBridge::BlockLinker;
    if (index < 0 || index >= list.count || list.data[index].url != url) return nullptr;
    return &list.data[index];
}

/// Marks the entries whose unpacking has ended well; stops polling when none is under way.
void collectUnpacked() {
    auto& list = unpacking();
    for (size_t i = 0; i < list.size();) {
        if (list[i].result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        bool unpacked = list[i].result.get();
        VellBridge::PromotionEntry* entry = entryFor(list[i].index, list[i].url);
        if (entry && unpacked) entry->done = true;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (list.empty())
        if (auto* director = engine::Director::current()) director->getScheduler()->unschedule(UNPACKING_KEY, &list);
}

void logReply(const HttpReply& reply) {
    if (!reply.tag.empty()) engine::log("{} completed", reply.tag);
    engine::log("response code: {}", reply.status);
    if (!reply.succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: {}", reply.error);
    }
}

/// Worker thread: unpacks beside the game's files and moves only the entry's folder into place, so an
/// archive can't replace the player's store or boards. A folder that stands already is kept.
bool unpackFolder(ZipTools* tools, const std::string& dir, const std::string& archive, const std::string& folder) {
    std::string staging = ".unpacking-" + archive.substr(archive.rfind('/') + 1);
    bool ok = tools->unZip(archive, staging);
    std::error_code error;
    fs::path from = fs::path(dir + staging) / folder, to = fs::path(dir) / folder;
    ok = ok && fs::is_directory(fs::symlink_status(from, error));
    if (ok && !fs::exists(fs::symlink_status(to, error))) {
        fs::create_directories(to.parent_path(), error);
        fs::rename(from, to, error);
        ok = !error;
    }
    fs::remove_all(dir + staging, error);
    return ok && fs::is_directory(fs::symlink_status(to, error));
}

void onPromotionReply(int index, const HttpReply& reply) {
    logReply(reply);
    if (!reply.succeeded()) return;
    VellBridge::PromotionEntry* entry = entryFor(index, reply.url);
    if (!entry) return;  // the list changed meanwhile
    const std::string& dir = FileUtils::getInstance()->getWritablePath();
    std::string archive = dir + md5Hex(reply.url);
    ZipTools* tools = ZipTools::getInstance();
    const auto* bytes = reinterpret_cast<const unsigned char*>(reply.body.data());
    if (!tools->writeToLocal(archive, bytes, 1, static_cast<int>(reply.body.size()))) return;  // not done
    unpacking().push_back({index, reply.url, tools->later([tools, dir, archive, folder = entry->folder] {
                               return unpackFolder(tools, dir, archive, folder);
                           })});
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(UNPACKING_KEY, &unpacking()))
        scheduler->schedule([](float) { collectUnpacked(); }, &unpacking(), UNPACKING_POLL_SECONDS,
                            engine::Scheduler::REPEAT_FOREVER, 0, false, UNPACKING_KEY);
}

}  // namespace

void VellBridge::downloadImage() {
    const std::string& dir = FileUtils::getInstance()->getWritablePath();
    for (int i = 0; i < BlockLinker.count; ++i) {
        PromotionEntry& entry = BlockLinker.data[i];
        // A folder name that leads outside the writable directory is never looked at or written.
        if (!engine::isContainedPath(entry.folder)) {
            engine::fail("promotion {}: the folder {} leads outside the game's directory", i, entry.folder);
            continue;
        }
        if (FileUtils::isDirectoryExist(dir + entry.folder)) {
            entry.done = true;
            continue;
        }
        HttpRequest request;
        request.url = entry.url;
        request.tag = PROMOTION_TAG;
        engine::net::HttpClient::getInstance()->send(std::move(request),
                                                     [i](const HttpReply& reply) { onPromotionReply(i, reply); });
    }
}
