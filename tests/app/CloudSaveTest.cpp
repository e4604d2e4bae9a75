// The cloud save against the real service program: progress made in one data directory comes back in an
// empty one; the decision between the cloud copy and the local one; a dead, a silent and a babbling
// service each end the download with the local save whole and hold uploads back until a download works.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "../data/DataTest.h"
#include "app/AppGlobals.h"
#include "app/CloudSave.h"
#include "data/MergeGameState.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackPort.h"
#include "engine/scene/Director.h"

// Handed to posix_spawn so the service starts with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Its commas mean that a reader can't end the board at the first comma of a record. It has no
// underscore, so the exchange of quotes for underscores in record() can be undone without loss.
const std::string BOARD = R"({"region":3,"bubbles":[{"x":1,"items":[2]},{"x":4,"items":[5]}],"cells":"0 1 2"})";

/// The service program on a free loopback port, with its database in `dir`.
class Service {
public:
    explicit Service(const fs::path& dir) {
        // Looks beside the test binary itself, so the working directory doesn't matter.
        std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "hoofhaven-cloud").string();
        std::string db = (dir / "saves.db").string();
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, since the port can only be
        // learned from what the service prints.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Port 0 lets the system choose a free port, so test runs side by side don't collide.
        const char* argv[] = {program.c_str(), "--port", "0", "--db", db.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent has closed its write end by now. Otherwise the read below would wait forever
        // if the service died before printing, instead of meeting the end of the file.
        output = ::fdopen(out[0], "r");
        char line[512] = {};
        // Blocks until the service says it is listening, so a constructed Service can take
        // requests at once. With any other line port stays 0 and the check below shows that line.
        if (std::fgets(line, sizeof line, output))
            std::sscanf(line, "hoofhaven-cloud: listening on http://127.0.0.1:%d", &port);
        EXPECT_GT(port, 0) << line;
    }
    ~Service() {
        // The game's client goes first, so no kept-alive connection holds the service's stop.
        engine::net::HttpClient::destroyInstance(0);
        ::kill(pid, SIGTERM);
        // Waits for the process to end before the pipe is closed, so anything it prints while
        // stopping still has a reader, and no zombie stays behind.
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::fclose(output);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }
    // Asks the service through a client of its own, so the answer shows what is really stored,
    // whatever the game's client believes. A failed connection gives an empty string.
    std::string stored(const std::string& account) const {
        httplib::Client client("127.0.0.1", port);
        auto answer = client.Get("/api/user/data?username=" + engine::net::HttpClient::escape(account));
        return answer ? answer->body : "";
    }

    pid_t pid = 0;
    int port = 0;
    FILE* output = nullptr;
};

/// A loopback listener that misbehaves: silent (takes connections and never answers) or babbling (answers
/// every connection with bytes that are no HTTP).
class BadService {
public:
    explicit BadService(bool babble) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        port = bindLoopback(fd);
        ::listen(fd, 8);
        if (!babble) return;  // the kernel completes connections; nobody ever reads or writes
        thread = std::thread([this] {
            while (!stop) {
                int client = ::accept(fd, nullptr, nullptr);
                // accept fails once the destructor has shut the socket down, and that is how the
                // thread leaves a blocked wait.
                if (client < 0) return;
                const char garbage[] = "\x7f\x01zz{{{ not a reply \xff\xfe\r\n\r\n";
                ::send(client, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~BadService() {
        // The flag comes first for a thread that is busy between two accepts; the shutdown then
        // wakes one that is blocked in accept. Only after both can join return. A silent service
        // has no thread to join.
        stop = true;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        if (thread.joinable()) thread.join();
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    int fd = -1, port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

class CloudSaveTest : public data_test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Director::getInstance();
        CloudSave::resetForTest();
        // Keeps the silent service's download to about a second, well inside the five seconds that
        // tickUntil allows.
        CloudSave::timeoutSeconds = 1;
        g_downloadFinish = false;
        g_isEqualAccount = false;
    }
    void TearDown() override {
        engine::net::HttpClient::destroyInstance(0);
        engine::Director::destroyInstance();
        ::unsetenv("HOOFHAVEN_CLOUD");
        // Static settings outlive the test, so the usual 10 seconds are put back.
        CloudSave::timeoutSeconds = 10;
        CloudSave::resetForTest();
        DataTest::TearDown();
    }

    // Ticks the director so that finished requests can report, and sleeps 2 ms between ticks to
    // leave the other threads time. Returns false at the deadline instead of hanging.
    bool tickUntil(const std::function<bool()>& done, double seconds = 5) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            engine::Director::getInstance()->tick(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The Duplicated key marks an account change that still waits for a download to settle it.
    void signIn(const std::string& account, bool cloudPlay = true, bool duplicated = false) {
        store().setStringForKey("username", account);
        store().setBoolForKey("play_mode", cloudPlay);
        store().setBoolForKey("Duplicated", duplicated);
        store().flush();
    }
    /// One download, waited for as the splash waits.
    void downloadNow(const std::string& account) {
        // Cleared first, since a true left from the previous download would end the wait at once.
        // The flag tells only that the download ended, not that it worked.
        g_downloadFinish = false;
        CloudSave::download(account);
        EXPECT_TRUE(tickUntil([] { return g_downloadFinish; }));
    }
    static std::string board() { return engine::FileUtils::readFile(MergeGameStateBase::getPath(1)); }
    // The temporary stream closes at the end of the statement, so the text is complete on disk for
    // the next reader.
    static void writeBoard(const std::string& text) { std::ofstream(MergeGameStateBase::getPath(1)) << text; }
    /// Forgets everything in memory and opens another writable directory.
    void moveTo(const fs::path& to) {
        // Memory is dropped before the directory changes; values still held would otherwise pass
        // for ones that came back from the cloud.
        forgetData();
        fs::create_directories(to);
        engine::FileUtils::getInstance()->setWritablePath(to.string());
    }
    /// A record as the game makes it, with (witch, crown, experience) and the rest zero.
    static std::string record(int witch, int crown, int exp, const std::string& boardText = BOARD) {
        std::string text = boardText;
        // The record is placed inside a JSON string without escaping, so its own quotes have to
        // become underscores.
        std::replace(text.begin(), text.end(), '"', '_');
        text += ",";
        // Fields count from 0 and each ends in a comma: record(3, 5, 100) gives the board, then
        // "0,1,0,0,0,0,5,100,0," and so on, with the 3 at index 135.
        for (int i = 0; i < MergeGameData::NET_FIELD_COUNT; ++i)
            text += std::to_string(i == 6 ? crown : i == 7 ? exp : i == 135 ? witch : i == 1 ? 1 : 0) + ",";
        return text;
    }
    static std::string reply(const std::string& data) { return "{\"data\":\"" + data + "\"}"; }
};

TEST_F(CloudSaveTest, ProgressComesBackInAnEmptyDataDirectory) {
    Service service(dir);
    ::setenv("HOOFHAVEN_CLOUD", service.address().c_str(), 1);
    const std::string account = "pony+&=%_ü";  // travels percent-encoded, in the query and the body
    signIn(account);
    downloadNow(account);
    EXPECT_EQ(CloudSave::syncedAccount(), account);  // no record yet: a success all the same

    MergeGameData& data = playerPastTutorial();
    writeBoard(BOARD);
    data.setGameCrownLevel(9);
    data.setGameExpCount(120);
    data.setGameGoldCount(4321);
    // Uploads run in the background, so two saves in a row, with 4321 and 4322 gold, test that the
    // older one can't overwrite the newer.
    ASSERT_TRUE(data.make_netdata());
    data.setGameGoldCount(4322);
    ASSERT_TRUE(data.make_netdata());  // the newer save lands last
    std::string expected = reply(data.netRecord());
    // Polls the service itself until the stored reply equals the newest record; moving on sooner
    // could download an older one.
    EXPECT_TRUE(tickUntil([&] { return service.stored(account) == expected; }));

    // From here on the board and the numbers can only come from the service, because the new
    // directory starts empty.
    moveTo(dir / "another-device");
    signIn(account);
    downloadNow(account);
    EXPECT_EQ(board(), BOARD);
    MergeGameData& back = *MergeGameData::getInstance();
    EXPECT_EQ(back.crownLevel, 9);
    EXPECT_EQ(back.expCount, 120);
    EXPECT_EQ(back.goldCount, 4322);
}

TEST_F(CloudSaveTest, TheCloudCopyWinsOnGreaterProgressOrAChangedAccount) {
    struct Case {
        const char* what;
        int cloud[3];  // witch, crown, experience
        int local[3];
        bool changedAccount;
        bool cloudWins;
    };
    // Witch level decides first, then crown, then experience: crown 5 beats 4 although 99 is far
    // less than 5000. Levels compare as numbers, for as text "12" would come before "9". A tie
    // keeps the local save, and a changed account takes the cloud copy even when it is behind.
    const Case cases[] = {
        {"equal progress", {3, 5, 100}, {3, 5, 100}, false, false},
        {"a greater crown level", {3, 5, 99}, {3, 4, 5000}, false, true},
        {"a two-digit witch level", {12, 1, 0}, {9, 30, 9000}, false, true},
        {"less progress", {3, 5, 99}, {3, 5, 100}, false, false},
        {"another account's", {1, 1, 0}, {4, 20, 700}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBoard("{\"region\":1}");
        store().setIntegerForKey("witch_level", c.local[0]);
        store().setIntegerForKey("cro", c.local[1]);
        store().setIntegerForKey("exp", c.local[2]);
        // The record carries 0 gold, so 777 afterwards means the local save stayed and 0 that it
        // was replaced.
        store().setIntegerForKey("gol", 777);
        store().setBoolForKey("Duplicated", c.changedAccount);
        // True says the reply was usable, not that the cloud copy won; the rows that keep the
        // local save expect it too.
        ASSERT_TRUE(CloudSave::applyDownload(reply(record(c.cloud[0], c.cloud[1], c.cloud[2]))));
        EXPECT_EQ(g_isEqualAccount, !c.changedAccount);
        EXPECT_EQ(board(), c.cloudWins ? BOARD : "{\"region\":1}");
        EXPECT_EQ(store().getIntegerForKey("cro"), c.cloudWins ? c.cloud[1] : c.local[1]);
        EXPECT_EQ(store().getIntegerForKey("gol"), c.cloudWins ? 0 : 777);
        EXPECT_FALSE(store().getBoolForKey("Duplicated"));
    }
}

TEST_F(CloudSaveTest, RepliesWithoutAUsableRecord) {
    struct Case {
        const char* what;
        std::string body;
        bool accepted;  // a reply of the service (uploads may go)
        bool duplicated;
        bool reset;
    };
    // An empty record is a valid answer and resets the values only after an account change. The
    // other rows are refused and must change nothing. The last one opens a million brackets, which
    // would exhaust the stack of a parser that recursed without a limit.
    const Case cases[] = {
        {"no record, same account", reply(""), true, false, false},
        {"no record, another account: the old one's values go", reply(""), true, true, true},
        {"a board text that doesn't parse", reply("{_region_:1,]},1,2,3,4,5,6,7,8,"), false, true, false},
        {"no state object", reply("{_regiox_:1},1,2,3,4,5,6,7,8,"), false, false, false},
        {"no comma after the board", reply("{_region_:1}"), false, false, false},
        {"no JSON at all", "<html>hello</html>", false, true, false},
        {"JSON without the record", "{\"error\":\"x\"}", false, false, false},
        {"nested past any stack", "{\"data\":" + std::string(1000000, '['), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBoard("{\"region\":1}");
        store().setIntegerForKey("cro", 6);
        store().setBoolForKey("Duplicated", c.duplicated);
        EXPECT_EQ(CloudSave::applyDownload(c.body), c.accepted);
        // The board file survives in every row, even the one that resets the values.
        EXPECT_EQ(board(), "{\"region\":1}");
        // The second argument is the default, so a crown entry that the reset removed reads as 1,
        // while an untouched one still reads as 6.
        EXPECT_EQ(store().getIntegerForKey("cro", 1), c.reset ? 1 : 6);
        // Only an accepted reply clears the mark; after a refused one it stays, so the next
        // download still knows of the account change.
        EXPECT_EQ(store().getBoolForKey("Duplicated"), c.duplicated && !c.accepted);
    }
}

TEST_F(CloudSaveTest, CrownExperienceAndWitchLevelOfARecord) {
    struct Case {
        const char* record;
        int crown, exp, witch;
    };
    // Crown and experience are fields 6 and 7, counted from 0. The witch level is the last number
    // before the closing quote and brace, and 1 without them. Leading digits count, so "5y" gives
    // 5 and "x" gives 0.
    const Case cases[] = {
        {"0,0,0,0,0,0,7,345,9,12,\"}", 7, 345, 12},
        {"0,0,0,0,0,0,7,345,9,12,", 7, 345, 1},  // no end marker
        {"0,0,0,0,0,0,7,", 0, 0, 1},             // fewer than eight fields
        {"0,0,0,0,0,0,x,5y,3,\"}", 0, 5, 3},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that both outputs are written even for a record that is too short,
        // which sets them to 0.
        int crown = -1, exp = -1;
        EXPECT_EQ(CloudSave::getCrownAndExp(c.record, crown, exp), c.witch) << c.record;
        EXPECT_EQ(crown, c.crown) << c.record;
        EXPECT_EQ(exp, c.exp) << c.record;
    }
    int crown = 4, exp = 5;
    EXPECT_EQ(CloudSave::getCrownAndExp(nullptr, crown, exp), 1);
    // Null leaves both outputs as they were: 4 + 5 is still 9.
    EXPECT_EQ(crown + exp, 9);
}

TEST_F(CloudSaveTest, ABrokenServiceLeavesTheLocalSaveWholeAndHoldsUploads) {
    MergeGameData& data = playerPastTutorial();
    writeBoard(BOARD);
    data.setGameCrownLevel(5);
    // Signed in with an account change pending, so the loop can show that a failed download
    // doesn't settle it.
    signIn("pony", true, true);
    const std::string before = data.netRecord();

    BadService silent(false), babbling(true);
    // The three fail at different points: no connection at all, a connection with no answer until
    // the timeout, and an answer that isn't HTTP.
    const std::pair<const char*, std::string> services[] = {
        {"dead", "127.0.0.1:1"}, {"silent", silent.address()}, {"babbling", babbling.address()}};
    for (const auto& [what, address] : services) {
        SCOPED_TRACE(what);
        ::setenv("HOOFHAVEN_CLOUD", address.c_str(), 1);
        downloadNow("pony");
        EXPECT_EQ(data.netRecord(), before);
        EXPECT_TRUE(store().getBoolForKey("Duplicated"));  // the account change still waits for its reset
        EXPECT_FALSE(CloudSave::uploadsAllowed("pony"));
        // upload refuses by itself, so a caller that skips uploadsAllowed still can't overwrite
        // the cloud copy after a failed download.
        EXPECT_FALSE(CloudSave::upload("pony", before));
    }

    // The service comes back: the next download works, and uploads go again.
    Service service(dir);
    ::setenv("HOOFHAVEN_CLOUD", service.address().c_str(), 1);
    downloadNow("pony");
    EXPECT_TRUE(CloudSave::uploadsAllowed("pony"));
    // Permission belongs to the account that was downloaded, not to the session.
    EXPECT_FALSE(CloudSave::uploadsAllowed("another"));
    signIn("pony", false);
    EXPECT_TRUE(CloudSave::uploadsAllowed("pony"));  // offline play: the progress here is this account's
    signIn("pony", false, true);
    // A pending account change blocks uploads even in offline play and for an account that has
    // already synced.
    EXPECT_FALSE(CloudSave::uploadsAllowed("pony"));
}

}  // namespace
