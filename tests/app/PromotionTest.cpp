// Promotional downloads against a small server of the test's own: a folder that stands makes no request,
// a downloaded archive unpacks only its folder, a failed one is not done, and nothing leads outside the
// game's directory. The zip tools and the layout button on their own.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/CsbButton.h"
#include "app/VellBridge.h"
#include "app/ZipTools.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

/// A zip archive of these entries (a name ending in "/" is a directory), as bytes.
std::string makeZip(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::path file = scratch / "made.zip";
    int error = 0;
    // Truncation makes the archive start empty, so the same scratch name can serve call after
    // call.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return {};
    for (const auto& [name, text] : entries) {
        // back() needs a name of at least one character.
        if (name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument, 0, tells libzip not to free the buffer. It reads the bytes only in
        // zip_close, so the texts must live until then; they belong to the caller's entries, which
        // do.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // The file is written here, so it can be read back only after this call.
    zip_close(archive);
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    fs::remove(file);
    return bytes.str();
}

// A file that is missing or can't be opened gives an empty string, so a comparison with the
// expected text fails without an exception.
std::string readText(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class PromotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's directory lies one level below the test's own root, so a name such as
        // "../escape" would land in root, where the test can look for it and TearDown removes it.
        root = fs::temp_directory_path() / ("hoofhaven-promo-" + std::to_string(::getpid()));
        fs::remove_all(root);
        dir = root / "data";
        fs::create_directories(dir);
        previousDir = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(dir.string());
        engine::Director::getInstance();
        // Failures are collected for the tests to look at. The handler holds this fixture's
        // pointer, so it must be taken off before the fixture goes.
        engine::setFailureHandler([this](const std::string& what) { failures.push_back(what); });
    }
    // The client and the zip tools go before the director and before the files, so no download or
    // unpacking is still at work on what is removed. The failure handler stays until they have
    // ended, and the old writable path comes back for the tests that follow.
    void TearDown() override {
        VellBridge::BlockLinker = {};
        engine::net::HttpClient::destroyInstance(0);
        ZipTools::destroyInstance();
        engine::Director::destroyInstance();
        engine::setFailureHandler(nullptr);
        FileUtils::getInstance()->setWritablePath(previousDir);
        fs::remove_all(root);
    }
    // Downloads move on in real time, but their results are taken up in the director's ticks, so
    // the loop does both: a tick, then 2 milliseconds of sleep, for at most 5 seconds. The
    // condition is asked once more at the end, so one met by the very last tick still counts.
    bool tickUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->tick(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Entries keep the order of these calls, which is how the test below finds them by index in
    // data.
    void add(std::string url, std::string folder) {
        VellBridge::BlockLinker.add(VellBridge::PromotionEntry{"", std::move(url), std::move(folder), false});
    }

    fs::path root, dir;
    std::string previousDir;
    std::vector<std::string> failures;
};

TEST_F(PromotionTest, MissingFoldersAreDownloadedAndOnlyTheirFolderIsPlaced) {
    // The store.db at the top level is the trap: it bears the name of a file in the game's
    // directory, and unpacking the whole archive there would overwrite it.
    const std::string archive = makeZip(root, {{"promo1/", ""},
                                               {"promo1/index.csb", "Node root {}"},
                                               {"promo1/pics/a.txt", "a"},
                                               {"store.db", "not the player's store"}});
    ASSERT_FALSE(archive.empty());
    httplib::Server server;
    // Atomic because the handlers count on the server's threads while the test reads here.
    std::atomic<int> requests{0};
    server.Get("/promo.zip", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content(archive, "application/zip");
    });
    server.Get("/gone.zip", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.status = 404;
    });
    server.set_keep_alive_max_count(1);  // no connection left open to wait for at the end
    // The port is bound before the thread starts, so the addresses can be made at once and the
    // system picks a free one.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    std::string base = "http://127.0.0.1:" + std::to_string(port);

    fs::create_directories(dir / "standing");
    std::ofstream(dir / "store.db") << "the player's store";
    add(base + "/standing.zip", "standing");
    add(base + "/promo.zip", "promo1");
    add(base + "/gone.zip", "promo2");
    // The same archive that succeeds as promo1, so only the folder name can be the reason for the
    // refusal.
    add(base + "/promo.zip", "../escape");
    VellBridge::downloadImage();
    auto& list = VellBridge::BlockLinker;
    // Looked at before the first tick: a folder that exists settles its entry within
    // downloadImage() itself.
    EXPECT_TRUE(list.data[0].done) << "its folder stands: no request";
    ASSERT_TRUE(tickUntil([&] { return list.data[1].done; }));
    // listen_after_bind() returns only once the server is stopped, so the join must come second.
    server.stop();
    serving.join();

    // One request for promo.zip by the second entry and one for gone.zip by the third. Asking for
    // the standing folder or for the escaping entry would make it three or more.
    EXPECT_EQ(requests, 2) << "the standing folder and the escaping name are never asked for";
    EXPECT_EQ(readText(dir / "promo1/index.csb"), "Node root {}");
    EXPECT_EQ(readText(dir / "promo1/pics/a.txt"), "a");
    EXPECT_EQ(readText(dir / "store.db"), "the player's store") << "only the entry's folder is placed";
    EXPECT_FALSE(list.data[2].done) << "a failed download is not done";
    EXPECT_FALSE(fs::exists(dir / "promo2"));
    EXPECT_FALSE(list.data[3].done);
    EXPECT_FALSE(fs::exists(root / "escape"));
    // The size is asserted first, because the next line reads the first element. It also shows
    // that the 404 is not reported as a failure; the one report belongs to the escaping name.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("leads outside"), std::string::npos);
    // What stays: the standing folder, the placed one and the store; no archive, no unpacking beside them.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"promo1", "standing", "store.db"}));
}

TEST_F(PromotionTest, ZipToolsUnpackInsideTheirFolderAndRemoveTheArchive) {
    ZipTools* tools = ZipTools::getInstance();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string folder;
        bool unpacked;
    };
    const Case cases[] = {
        {"a directory and two files", {{"d/", ""}, {"d/one", "1"}, {"two", "2"}}, "box", true},
        {"a name that climbs out", {{"../out", "x"}}, "box2", false},
        {"an absolute name", {{"/tmp/out", "x"}}, "box3", false},
        {"a folder that climbs out", {{"one", "1"}}, "../box4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = makeZip(root, c.entries);
        fs::path archive = dir / "archive";
        // Written as blocks of one byte, as many as the archive has.
        ASSERT_TRUE(tools->writeToLocal(archive.string(), reinterpret_cast<const unsigned char*>(bytes.data()), 1,
                                        static_cast<int>(bytes.size())));
        // The job borrows archive and c by reference, which holds because get() waits for it
        // before the round ends.
        std::future<bool> result = tools->later([&] { return tools->unZip(archive.string(), c.folder); });
        EXPECT_EQ(result.get(), c.unpacked);
        EXPECT_FALSE(fs::exists(archive)) << "the archive is gone either way";
    }
    // The folder is taken relative to the writable path: "d/one" in "box" ends up as box/d/one
    // under dir.
    EXPECT_EQ(readText(dir / "box/d/one"), "1");
    EXPECT_EQ(readText(dir / "box/two"), "2");
    // The places the refused names would have reached: "../out" from box2 is out in dir, and
    // "../box4" from dir is box4 in root.
    EXPECT_FALSE(fs::exists(dir / "out") || fs::exists("/tmp/out") || fs::exists(root / "box4"));

    // Blocks of a size: two blocks of three bytes.
    const unsigned char data[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    // 3 times 2 is 6 bytes, so the seventh, 'g', must stay out of the file.
    ASSERT_TRUE(tools->writeToLocal((dir / "blocks").string(), data, 3, 2));
    EXPECT_EQ(readText(dir / "blocks"), "abcdef");
    // Missing parent directories are not made; the write reports false.
    EXPECT_FALSE(tools->writeToLocal((root / "nowhere/at/all").string(), data, 1, 1));

    // Jobs still waiting when the tools go report false; the one under way ends first.
    std::atomic<bool> started{false}, release{false};
    // This job holds the worker until release is set, so the next one has to queue behind it.
    std::future<bool> running = tools->later([&] {
        started = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    });
    std::future<bool> waiting = tools->later([] { return true; });
    // Without this wait the tools could go before the first job had begun, and it would be given
    // up like the second.
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Released once the tools have given up the waiting job, so the running one is still under way then.
    std::thread releaser([&] {
        waiting.wait_for(std::chrono::seconds(5));
        release = true;
    });
    // Blocks until the running job has ended, which is why another thread has to release it. That
    // thread sees the waiting job's future become ready, sets release, and the running job returns
    // true. Its wait is limited to 5 seconds, so the test can't hang there.
    ZipTools::destroyInstance();
    releaser.join();
    EXPECT_TRUE(running.get());
    EXPECT_FALSE(waiting.get());
}

TEST_F(PromotionTest, TheLayoutButtonReportsItsCustomTextOnAClick) {
    EXPECT_EQ(CsbButton::createWithCsb("nothing-here", {100, 100}), nullptr);
    EXPECT_EQ(CsbButton::createWithCsb("../data", {100, 100}), nullptr);
    fs::create_directories(dir / "promo");
    std::ofstream(dir / "promo/index.csb")
        << "Node promo {\n  Node rootNode { size: 200 100; custom: \"open store\" }\n}\n";
    // The reference keeps the button alive, as it is never added to a scene.
    engine::Ref<CsbButton> button(CsbButton::createWithCsb("promo", {100, 50}));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getCustomText(), "open store");
    ASSERT_NE(button->getChildByName("Button"), nullptr);
    button->click();  // no callback: nothing
    std::vector<std::string> clicked;
    button->clickCallback = [&](const std::string& text) { clicked.push_back(text); };
    button->click();
    // Exactly one entry: the click made before the callback was set is not kept and delivered
    // later.
    EXPECT_EQ(clicked, std::vector<std::string>{"open store"});
    // front() is evaluated only when the check fails, and then there is an element to read. The
    // two refused layouts at the start must not have been reported as failures either.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
