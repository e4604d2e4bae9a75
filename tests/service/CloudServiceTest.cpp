// The cloud-save service: records round-trip unchanged, bad requests change nothing, a record is
// committed before its answer, and the program stops cleanly on SIGTERM.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "CloudServer.h"
#include "SaveStore.h"
#include "engine/net/HttpClient.h"

namespace fs = std::filesystem;
using engine::net::HttpClient;

// POSIX leaves this declaration to the program. It is handed to posix_spawn below, so the child
// gets the test's own environment.
extern char** environ;

namespace {

// Both values are escaped, so an & or = inside them can't be taken for a separator: "a&b" travels
// as "a%26b".
std::string form(const std::string& username, const std::string& data) {
    return "username=" + HttpClient::escape(username) + "&data=" + HttpClient::escape(data);
}

/// What a second connection to the file sees: only what was committed.
std::optional<std::string> committed(const fs::path& db, const std::string& username) {
    // Opened anew on each call, so nothing held in the server's own store can answer. An account
    // without a record gives nullopt, while a failed read fails the test.
    cloud::SaveStore reader(db.string());
    std::optional<std::string> data;
    EXPECT_TRUE(reader.get(username, data));
    return data;
}

// Runs a real server on a thread of the test process and talks to it over loopback. The order
// matters: the store is opened before the server built on it, the port is bound before run()
// starts, and the client comes last. TearDown stops the server before joining its thread.
class CloudServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("hoofhaven-cloud-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = dir / "saves.db";
        store = std::make_unique<cloud::SaveStore>(db.string());
        ASSERT_TRUE(store->ok()) << store->error();
        server = std::make_unique<cloud::CloudServer>(*store, false);
        // Port 0 lets the system pick a free one, and bind returns the port it got.
        port = server->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->run(); });
        // The thread may not have reached its loop yet, so wait until the server says it is
        // running before any request or stop.
        while (!server->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    void TearDown() override {
        server->stop();
        // Joining needs run() to have returned, and a thread still joinable when it is destroyed
        // would terminate the program.
        thread.join();
        fs::remove_all(dir);
    }
    // The result is empty when no answer came at all, so tests check it before reading a status.
    httplib::Result upload(const std::string& body) {
        return client->Post("/api/user/data", body, "application/x-www-form-urlencoded");
    }

    fs::path dir, db;
    std::unique_ptr<cloud::SaveStore> store;
    // Declared after the store, so it is destroyed first and never outlives what it was built on.
    std::unique_ptr<cloud::CloudServer> server;
    std::thread thread;
    int port = 0;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(CloudServiceTest, ARecordRoundTripsAndIsCommittedBeforeTheAnswer) {
    // A record as the game makes it: quotes already turned into underscores, every field comma-ended.
    const std::string record = "{_region_:2,_bubbles_:[{_x_:1.50,_contents_:[3]}]},0,1,+&%=,7,";
    // Holds the characters with a meaning in forms and queries, a quote, and a letter of more than
    // one byte.
    const std::string account = "pony+&%=_\"ü";
    auto answer = upload(form(account, record));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // Read right after the answer, over another connection: a write still waiting for its commit
    // would be missing here.
    EXPECT_EQ(committed(db, account), record);

    auto back = client->Get("/api/user/data?username=" + HttpClient::escape(account));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->status, 200);
    // The record stands in the answer unchanged, its last comma followed by the closing quote and brace.
    EXPECT_EQ(back->body, "{\"data\":\"" + record + "\"}");

    // Any text survives, escaped as JSON.
    ASSERT_EQ(upload(form(account, "a\"b\\c\nd"))->status, 200);
    EXPECT_EQ(client->Get("/api/user/data?username=" + HttpClient::escape(account))->body,
              "{\"data\":\"a\\\"b\\\\c\\u000ad\"}");

    // An account with no record gets an empty one.
    back = client->Get("/api/user/data?username=nobody");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->status, 200);
    EXPECT_EQ(back->body, "{\"data\":\"\"}");
}

// Account x starts with a known record, which is read back after each refused upload, so even a
// partial or emptying write would show.
TEST_F(CloudServiceTest, BadRequestsAreRefusedAndChangeNothing) {
    ASSERT_EQ(upload(form("x", "kept,"))->status, 200);
    const std::string largest(cloud::MAX_RECORD_BYTES, '7');
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // The digit 7 needs no escaping, so the first record is exactly one byte over its limit. Each
    // % is sent as three characters, so the second body is over three times the body limit.
    const Case cases[] = {
        {"a record one byte too large", form("x", largest + "7"), 413},
        {"a body past the limit", form("x", std::string(cloud::MAX_BODY_BYTES, '%')), 413},
        {"no username", "data=1%2C", 400},
        {"an empty username", "username=&data=1%2C", 400},
        {"a username too long", form(std::string(cloud::MAX_USERNAME_BYTES + 1, 'u'), "1,"), 400},
        {"no data", "username=x", 400},
        {"a broken escape", "username=x&data=%zz", 400},
        {"a cut escape", "username=x&data=1%2", 400},
        {"a key twice", "username=x&data=1&data=2", 400},
        {"a part without a value", "username=x&data", 400},
    };
    for (const Case& c : cases) {
        auto answer = upload(c.body);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->status, c.status) << c.what;
        EXPECT_EQ(committed(db, "x"), "kept,") << c.what;
    }
    EXPECT_EQ(client->Get("/api/user/data")->status, 400);
    EXPECT_EQ(client->Get("/api/user/data?username=%zz")->status, 400);
    EXPECT_EQ(client->Get("/api/user/other?username=x")->status, 404);
    EXPECT_EQ(client->Post("/api/save", form("y", "1,"), "application/x-www-form-urlencoded")->status, 404);
    // The form sent to the wrong path was valid in itself, so this shows that nothing was stored
    // from it.
    EXPECT_EQ(committed(db, "y"), std::nullopt);

    // The largest record is taken.
    ASSERT_EQ(upload(form("x", largest))->status, 200);
    EXPECT_EQ(committed(db, "x"), largest);
}

// Starts the built program as a child, learns its port from its first output line, stores and
// reads a record, then asks it to stop and checks both the exit code and the file it leaves.
TEST(CloudProgramTest, ServesOnTheGivenPortAndStopsOnSigterm) {
    fs::path dir = fs::temp_directory_path() / ("hoofhaven-cloudbin-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The program is looked for beside the test's own executable, found through Linux's /proc.
    std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "hoofhaven-cloud").string();
    // Neither directory exists at this point, so the program has to create the whole path.
    std::string db = (dir / "deep" / "saves.db").string();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the read end is closed in the
    // child.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {program.c_str(), "--port", "0", "--db", db.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent has closed its write end, so a child that dies early gives end of file here
    // instead of a read that never returns.
    FILE* output = ::fdopen(out[0], "r");
    char line[512] = {};
    // Blocks until the program prints a full line, which also serves as the sign that it is
    // listening.
    ASSERT_NE(std::fgets(line, sizeof line, output), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "hoofhaven-cloud: listening on http://127.0.0.1:%d", &port), 1) << line;

    httplib::Client client("127.0.0.1", port);
    auto answer = client.Post("/api/user/data", form("pony", "1,2,"), "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(client.Get("/api/user/data?username=pony")->body, "{\"data\":\"1,2,\"}");

    ::kill(pid, SIGTERM);
    // While the child runs, waitpid returns 0 and leaves status alone, and -1 does not read as a
    // normal exit. The loop waits at most 500 times 10 ms, about five seconds.
    int status = -1;
    for (int i = 0; i < 500 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closed only after the wait, so the child can still write while it shuts down without hitting
    // a broken pipe.
    std::fclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(committed(db, "pony"), "1,2,");
    if (!WIFEXITED(status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    fs::remove_all(dir);
}

}  // namespace
