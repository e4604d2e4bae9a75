// The HTTP client against a small server of the test's own on loopback: order, timeouts, a dead
// service, replies only at a tick, owners that die, and the last save at exit.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackPort.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

/// Records what arrives; "/slow" holds its answer until released (or the server stops).
class TestServer {
public:
    // The handlers run on the server's threads while the test reads from its own, so what they
    // share is touched under the mutex. The port is bound before the listening thread starts, so
    // url() is right as soon as the constructor is done.
    TestServer() {
        server.Post("/save", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            posts.push_back(request.body);
            // The server's own form parser decodes the field, which checks HttpClient::escape
            // against code that isn't the client's.
            decoded.push_back(request.get_param_value("data"));
            // The count includes the request just stored, so the first reply reads "saved 1" and
            // the number shows the order of arrival.
            response.set_content("saved " + std::to_string(posts.size()), "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            ++slowArrived;
            // Waiting gives up the lock, so slowHasArrived and release can get in. The predicate
            // covers a release that came before the request, and the five seconds bound the wait
            // if none comes.
            wake.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            response.set_content("late", "text/plain");
        });
        // Sends until the other side hangs up.
        server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            // The provider never marks the content as done, so it is called again and again until
            // a write fails.
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'a');
                return sink.write(block.data(), block.size());
            });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Returns only once the server is running, so a test can send at once.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        // This must come before the join: a "/slow" handler still waiting would hold it up for as
        // much as five seconds.
        release();
        server.stop();
        thread.join();
    }
    void release() {
        std::lock_guard lock(mutex);
        // The flag stays set, so a later "/slow" is answered without waiting.
        released = true;
        wake.notify_all();
    }
    bool slowHasArrived() {
        std::lock_guard lock(mutex);
        return slowArrived > 0;
    }
    // Gives a copy, which the caller may go through without holding the lock.
    std::vector<std::string> received() {
        std::lock_guard lock(mutex);
        return posts;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::string> posts, decoded;
    int slowArrived = 0;
    bool released = false;
};

/// A port nobody listens on: connections to it are refused at once.
int deadPort() {
    // The socket is bound to get a port number but never listens, and only the number is kept.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int port = bindLoopback(fd);
    ::close(fd);
    return port;
}

HttpRequest post(const std::string& url, const std::string& tag, const std::string& data) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.tag = tag;
    // Both values are escaped, as a bare & or = inside the data would be taken for the start of
    // another field.
    request.body = "username=" + HttpClient::escape("pony") + "&data=" + HttpClient::escape(data);
    return request;
}

HttpRequest get(const std::string& url, float timeout = 10) {
    HttpRequest request;
    request.url = url;
    // The tag matters to the queue: "get" differs from "save", so such a request can't take the
    // place of a waiting save.
    request.tag = "get";
    request.timeout = timeout;
    return request;
}

// Each test declares its client inside its own body, so the client is gone before TearDown
// destroys the Director and before the server member stops.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance(); }
    void TearDown() override { Director::destroyInstance(); }

    /// Ticks frames until `done` holds or `seconds` have passed; true when it held.
    bool tickUntil(const std::function<bool()>& done, double seconds = 5) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first tick, so one that already holds costs no frame.
        while (!done()) {
            if (Clock::now() > end) return false;
            // Engine time moves by a fixed step whatever the real time, while the short sleep
            // after it leaves the client's transfers time to run.
            Director::getInstance()->tick(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    TestServer server;
    std::vector<HttpReply> replies;
    HttpClient::Callback keep() {
        return [this](const HttpReply& reply) {
            // Callbacks must run on the thread that ticks the engine, not on one that does the
            // transfers.
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            replies.push_back(reply);
        };
    }
    std::thread::id engineThread = std::this_thread::get_id();
};

TEST_F(HttpClientTest, RequestsGoOutInOrderAndRepliesLandAtATick) {
    HttpClient client;
    const std::string awkward = "{_region_:1},+&%=_\"é ,";
    // Holds characters with a meaning of their own in a form body, such as +, &, % and =, and a
    // letter that takes two bytes in UTF-8.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(client.send(post(server.url("/save"), "save", awkward + std::to_string(i)), keep()));
    // The server has no handler for this path and answers 404, which makes the sixth reply.
    ASSERT_TRUE(client.send(get(server.url("/missing")), keep()));

    // The transfers finish on their own; the replies wait for the engine's next tick.
    auto end = Clock::now() + std::chrono::seconds(5);
    while (server.received().size() < 5 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The fifth save has been stored, but its answer and the 404 may still be under way. The pause
    // gives them time, so that the empty list below is down to the missing tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(tickUntil([&] { return replies.size() == 6; }));

    // The list is read here without the lock, so this must stay after the wait for all six
    // replies: the handler stores each entry before it answers.
    ASSERT_EQ(server.decoded.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(server.decoded[i], awkward + std::to_string(i));
        EXPECT_TRUE(replies[i].succeeded()) << replies[i].error;
        EXPECT_EQ(replies[i].status, 200);
        EXPECT_EQ(replies[i].body, "saved " + std::to_string(i + 1));
        EXPECT_EQ(replies[i].tag, "save");
    }
    EXPECT_EQ(replies[5].status, 404);
    // A 404 is a finished transfer with a real status, yet doesn't count as a success.
    EXPECT_FALSE(replies[5].succeeded());
    // With nothing out, no per-frame work is left behind.
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("engine.net.replies", &client));
}

TEST_F(HttpClientTest, ASlowServerTimesOutAndAGoneOwnerHearsNothing) {
    HttpClient client;
    auto start = Clock::now();
    ASSERT_TRUE(client.send(get(server.url("/slow"), 0.5f), keep()));
    bool ownerHeard = false;
    Ref<Node> owner = Node::create();
    ASSERT_TRUE(client.send(
        get(server.url("/missing"), 0.5f), [&](const HttpReply&) { ownerHeard = true; }, owner));
    // Dropping the reference isn't enough, as the autorelease pool still holds the new node;
    // draining the pool ends it while its request is still out.
    owner = nullptr;
    drainAutoreleasePool();

    ASSERT_TRUE(tickUntil([&] { return replies.size() == 1 && client.queuedCount() == 0; }));
    // An empty queue doesn't mean the second request is finished. Waiting for the per-frame job to
    // go ensures that its reply has been dealt with before ownerHeard is checked.
    ASSERT_TRUE(tickUntil(
        [&] { return Director::getInstance()->getScheduler()->isScheduled("engine.net.replies", &client) == false; }));
    // Three seconds is less than the five the server may hold its answer, so the client's own
    // timeout must have ended the wait.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    // Status 0 means that no HTTP answer came; the reason is in the error.
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_NE(replies[0].error.find("timed out"), std::string::npos) << replies[0].error;
    EXPECT_FALSE(ownerHeard);
}

TEST_F(HttpClientTest, AReplyLongerThanItsBoundFailsAtOnce) {
    HttpClient client;
    HttpRequest request = get(server.url("/endless"), 5);
    // One mebibyte, reached after 16 of the server's 64 KiB blocks.
    request.maxReplyBytes = 1 << 20;
    ASSERT_TRUE(client.send(request, keep()));
    ASSERT_TRUE(tickUntil([&] { return replies.size() == 1; }, 10));
    EXPECT_FALSE(replies[0].succeeded());
    EXPECT_NE(replies[0].error.find("longer than"), std::string::npos) << replies[0].error;
    // What had arrived up to the bound is thrown away, not handed over as a partial body.
    EXPECT_TRUE(replies[0].body.empty());
}

TEST_F(HttpClientTest, ADeadServiceLeavesTheQueueBounded) {
    HttpClient client(4);
    const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort()) + "/save";
    // One request held in flight, so everything after it waits.
    ASSERT_TRUE(client.send(get(server.url("/slow")), keep()));
    // The request must have left the queue before the saves are added, or it would take up one of
    // the four places.
    ASSERT_TRUE(tickUntil([&] { return server.slowHasArrived(); }));
    for (int i = 0; i < 10; ++i) {
        // Saves 0 to 3 fill the queue, and 4 to 9 each push out the oldest one waiting, which
        // leaves 6 to 9. send still gives true, as the new request is taken.
        EXPECT_TRUE(client.send(post(dead, "save", std::to_string(i)), keep()));
        EXPECT_LE(client.queuedCount(), 4u);
    }
    // A request of another tag finds no older one to replace.
    EXPECT_FALSE(client.send(get(dead), keep()));
    server.release();

    // One slow request, ten saves and the refused one: each ends in exactly one reply, dropped
    // ones included.
    ASSERT_TRUE(tickUntil([&] { return replies.size() == 12; }));
    int dropped = 0, refused = 0, failed = 0;
    for (const HttpReply& reply : replies) {
        if (reply.error.find("dropped") != std::string::npos) ++dropped;
        // The count of one relies on the error for a failed connection being worded without
        // "refused".
        if (reply.error.find("refused") != std::string::npos) ++refused;
        if (reply.tag == "save" && reply.error.find("dropped") == std::string::npos) {
            ++failed;
            EXPECT_EQ(reply.status, 0);
            EXPECT_FALSE(reply.error.empty());
        }
    }
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(failed, 4);  // the four newest saves were tried
}

TEST_F(HttpClientTest, ShutdownSendsTheLastSaveWithinItsGrace) {
    HttpClient client;
    ASSERT_TRUE(client.send(get(server.url("/slow")), keep()));
    ASSERT_TRUE(tickUntil([&] { return server.slowHasArrived(); }));
    for (int i = 1; i <= 3; ++i) {
        HttpRequest save = post(server.url("/save"), "save", "record " + std::to_string(i));
        // Marks the request as one that shutdown should still send; the analytics request below
        // lacks it and stays behind.
        save.sendAtExit = true;
        ASSERT_TRUE(client.send(save, keep()));
    }
    ASSERT_TRUE(client.send(post(server.url("/save"), "analytics", "not at exit"), keep()));
    // shutdown blocks this thread, so the slow answer has to be released from another, about 100
    // ms into the two seconds of grace.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.release();
    });
    auto start = Clock::now();
    client.shutdown(2);
    releaser.join();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500));
    // Of three waiting saves with the same tag only the newest is sent. The analytics request goes
    // to the same path, so it would have been counted here too.
    ASSERT_EQ(server.decoded.size(), 1u);
    EXPECT_EQ(server.decoded[0], "record 3");
    // After shutdown nothing is delivered and nothing more is taken.
    Director::getInstance()->tick(1 / 60.f);
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(client.send(get(server.url("/save")), keep()));
}

TEST_F(HttpClientTest, ShutdownGivesUpOnAStuckServiceAtTheEndOfItsGrace) {
    HttpClient client;
    ASSERT_TRUE(client.send(get(server.url("/slow")), keep()));
    HttpRequest save = post(server.url("/save"), "save", "last");
    save.sendAtExit = true;
    ASSERT_TRUE(client.send(save, keep()));
    ASSERT_TRUE(tickUntil([&] { return server.slowHasArrived(); }));
    auto start = Clock::now();
    // Nothing releases "/slow", so the save waits behind it until the grace runs out and never
    // reaches the server.
    client.shutdown(0.3f);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(server.received().empty());
}

TEST(HttpEscapeTest, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(HttpClient::escape("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20, not +, and é becomes two escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(HttpClient::escape("a+b&c%d=e \"f\"/é"), "a%2Bb%26c%25d%3De%20%22f%22%2F%C3%A9");
    EXPECT_EQ(HttpClient::escape(""), "");
}

}  // namespace
