#pragma once
// HTTP for the game's web service and its downloads. Requests go out one at a time, in the order they
// were sent, on one worker thread, so an older save never lands after a newer one; replies come back on
// the engine thread during a tick. Nothing here makes the engine thread wait, except `shutdown` at exit,
// and that for a bounded while.
//
// Every request handed to `send` gets exactly one reply, also when it is dropped, refused or times out
// (then with `error` set), unless its owner has died first or the client has shut down.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::net {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    /// "http://host:port/path?query", query values through HttpClient::escape.
    std::string url;
    /// For a POST: the form body "key=value&key=value", values through HttpClient::escape.
    std::string body;
    /// Names the request; when the queue is full a newer request replaces a waiting one of its tag.
    std::string tag;
    /// Seconds from `send` until the request gives up, its wait in the queue included.
    float timeout = 10;
    /// At shutdown the newest waiting request of each tag with this flag is still sent (the last save).
    bool sendAtExit = false;
    /// The longest reply body taken: a service that sends more fails the request at once.
    size_t maxReplyBytes = 64 << 20;
};

struct HttpReply {
    std::string tag;
    std::string url;
    /// The HTTP status; 0 when no answer arrived.
    long status = 0;
    std::string body;
    /// Why the request failed (no answer, or a status outside 200..299); empty on success.
    std::string error;
    bool succeeded() const { return error.empty(); }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpReply&)>;
    /// Requests that may wait behind the one in flight, unless the client is made with another bound.
    static constexpr size_t QUEUE_CAPACITY = 16;

    /// The client of the process, made on first use.
    static HttpClient* getInstance();
    /// The client of the process if one was made, else null.
    static HttpClient* current();
    /// At exit: shuts the client of the process down with this grace (see `shutdown`) and drops it.
    static void destroyInstance(float graceSeconds);

    explicit HttpClient(size_t queueCapacity = QUEUE_CAPACITY);
    /// Stops at once (shutdown with no grace).
    ~HttpClient();

    /// Engine thread. Queues the request; `done` runs on the engine thread with its reply, unless `owner`
    /// (when given) is gone by then. When the queue is full, the oldest waiting request of the same tag is
    /// dropped to make room (its reply says so); when there is none, this request is refused: false, and
    /// its reply says so. After shutdown: false, and no reply.
    bool send(HttpRequest request, Callback done, Object* owner = nullptr);

    /// Engine thread, at exit. Drops what waits except the newest `sendAtExit` request of each tag, lets
    /// those and the one in flight go on for up to `graceSeconds`, then stops the worker. No reply is
    /// delivered afterwards; later sends are refused.
    void shutdown(float graceSeconds);

    /// Requests waiting behind the one in flight.
    size_t queuedCount() const;

    /// Percent-encodes a query or form value: everything but letters, digits and "-._~".
    static std::string escape(std::string_view text);

private:
    struct Job {
        uint64_t id;
        HttpRequest request;
        double deadline;  // steady seconds
    };
    struct Pending {
        Callback done;
        WeakRef<Object> owner;
        bool watched;
    };
    void run();
    HttpReply perform(const Job& job);
    void deliver();
    void fail(const Job& job, std::string why);

    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::pair<uint64_t, HttpReply>> done_, delivering_;
    double exitDeadline_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the transfer handle set, made by the worker; woken by shutdown
    // Engine thread only: callbacks and owners never leave it.
    std::unordered_map<uint64_t, Pending> pending_;
    uint64_t nextId_ = 1;
    std::thread worker_;
    bool shutDown_ = false;
};

}  // namespace engine::net
