/*
 * Carries each request from the engine thread to a worker and its reply back. `send` records the
 * callback in `pending_` under a fresh id and queues a job; `run` takes jobs in order, `perform`
 * drives the transfer through curl, and the reply lands in `done_` under the same id. `deliver`,
 * run by the scheduler, matches replies to callbacks. `mutex_` guards what both threads touch:
 * `queue_`, `done_`, `stopping_` and `exitDeadline_`. `shutdown` must join the worker before the
 * curl handle set is freed.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine::net {

namespace {

// The engine thread collects replies with a per-frame timer that runs only while requests are out, so
// the worker never touches the director, which may be replaced or gone by the time an answer arrives.
const std::string DELIVERY_KEY = "engine.net.replies";

// Deadlines are points on the steady clock, so a change of the system's time neither shortens nor
// stretches a timeout.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rounds to hundredths, and `{:g}` drops trailing zeros: 10 gives "10 s", 2.504 gives "2.5 s".
std::string secondsText(double seconds) { return fmt::format("{:g} s", std::round(seconds * 100) / 100); }

/// Where a transfer writes its reply body, up to its bound.
struct Sink {
    std::string* body;
    size_t limit;
    bool tooLong = false;
};

size_t collect(char* data, size_t size, size_t count, void* out) {
    auto* sink = static_cast<Sink*>(out);
    // The room left, computed so that it can't wrap below zero. With a limit of 10 and 8 bytes
    // held, a chunk of 2 still fits and a chunk of 3 ends the transfer.
    if (size * count > sink->limit - std::min(sink->limit, sink->body->size())) {
        sink->tooLong = true;
        return 0;  // ends the transfer
    }
    sink->body->append(data, size * count);
    return size * count;
}

std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    auto& client = sharedClient();
    if (!client) client = std::make_unique<HttpClient>();
    return client.get();
}

HttpClient* HttpClient::current() { return sharedClient().get(); }

// The grace has to be spent before the reset: the destructor asks for a shutdown with none, which
// then returns at once because one has already run.
void HttpClient::destroyInstance(float graceSeconds) {
    if (auto& client = sharedClient()) {
        client->shutdown(graceSeconds);
        client.reset();
    }
}

// A capacity of 0 would refuse every request, since an empty queue would already count as full.
// The infinite exit deadline leaves each job's own deadline in force until `shutdown` sets a real
// one.
HttpClient::HttpClient(size_t queueCapacity)
    : capacity_(std::max<size_t>(1, queueCapacity)), exitDeadline_(std::numeric_limits<double>::infinity()) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Joins the worker first, as a running `perform` still uses the handle set freed next.
    shutdown(0);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::send(HttpRequest request, Callback done, Object* owner) {
    if (shutDown_) return false;
    uint64_t id = nextId_++;
    // Registered before the job is queued, so a reply always finds its entry. The last field tells
    // "no owner given" from "the owner has died", since the weak reference yields null for both.
    pending_[id] = {std::move(done), WeakRef<Object>(owner), owner != nullptr};
    auto* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(DELIVERY_KEY, this)) {
        scheduler->schedule([this](float) { deliver(); }, this, 0, Scheduler::REPEAT_FOREVER, 0, false, DELIVERY_KEY);
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });

    // A negative timeout counts as 0, and such a request expires in the queue without being sent.
    double deadline = steadySeconds() + std::max(0.f, request.timeout);
    Job job{id, std::move(request), deadline};
    std::lock_guard lock(mutex_);
    // The replacement goes to the back, not to the dropped request's place: with room for two,
    // [save, score] and a new save become [score, save]. Requests with an empty tag count as
    // having the same one.
    if (queue_.size() >= capacity_) {
        auto older =
            std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.request.tag == job.request.tag; });
        if (older == queue_.end()) {
            // Even a refusal is answered through `done_`, so the callback runs from a later
            // `deliver` and not inside `send`.
            fail(job, fmt::format("refused: {} requests are already waiting", queue_.size()));
            return false;
        }
        fail(*older, "dropped for a newer request of the same tag");
        queue_.erase(older);
    }
    queue_.push_back(std::move(job));
    wake_.notify_one();
    return true;
}

// Under mutex_.
void HttpClient::fail(const Job& job, std::string why) {
    HttpReply reply;
    reply.tag = job.request.tag;
    reply.url = job.request.url;
    reply.error = std::move(why);
    done_.emplace_back(job.id, std::move(reply));
}

size_t HttpClient::queuedCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void HttpClient::deliver() {
    {
        // Holds the lock only for the swap. Callbacks run without it, because one that calls
        // `send` locks the same mutex again.
        std::lock_guard lock(mutex_);
        delivering_.swap(done_);
    }
    // A callback may send again, or shut the client down; take each entry out before calling it.
    for (size_t i = 0; i < delivering_.size() && !shutDown_; ++i) {
        auto found = pending_.find(delivering_[i].first);
        if (found == pending_.end()) continue;
        Pending entry = std::move(found->second);
        pending_.erase(found);
        // The strong reference keeps the owner alive until its callback has returned.
        Ref<Object> keep = entry.owner.lock();
        if (entry.watched && !keep) continue;
        if (entry.done) entry.done(delivering_[i].second);
    }
    delivering_.clear();
    // Checked after the callbacks, since one of them may have sent a new request that still needs
    // the timer.
    if (pending_.empty()) {
        if (auto* director = Director::current()) director->getScheduler()->unschedule(DELIVERY_KEY, this);
    }
}

void HttpClient::shutdown(float graceSeconds) {
    if (shutDown_) return;
    shutDown_ = true;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        exitDeadline_ = steadySeconds() + std::max(0.f, graceSeconds);
        // Keep the newest waiting request of each tag that asked to go out at exit, in their order.
        std::deque<Job> kept;
        // Walks from newest to oldest, so the first flagged request met of a tag is the one kept,
        // and `push_front` restores the sending order. [save 1, log, save 2] with only the saves
        // flagged leaves [save 2]. A newer request without the flag doesn't displace a flagged
        // one.
        for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
            bool newer =
                std::any_of(kept.begin(), kept.end(), [&](const Job& j) { return j.request.tag == it->request.tag; });
            if (it->request.sendAtExit && !newer) kept.push_front(std::move(*it));
        }
        queue_ = std::move(kept);
        // The worker may be waiting in either of two places: on `wake_` for a job, or in curl's
        // poll during a transfer. Both are woken so that it sees the new deadline.
        wake_.notify_one();
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    if (worker_.joinable()) worker_.join();
    // With the worker joined, `done_` has no other user and needs no lock.
    pending_.clear();
    done_.clear();
    if (auto* director = Director::current()) director->getScheduler()->unschedule(DELIVERY_KEY, this);
}

void HttpClient::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue here means `stopping_` is set. Testing the queue rather than the flag
        // lets the requests kept by `shutdown` still go out.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        double now = steadySeconds();
        // A job that expired while waiting is answered without touching the network. When its own
        // deadline hasn't passed, the exit deadline was the one that did.
        if (now >= std::min(job.deadline, exitDeadline_)) {
            fail(job, now >= job.deadline ? "timed out after " + secondsText(job.request.timeout) + " in the queue"
                                          : "given up at exit");
            continue;
        }
        // The lock is released for the whole transfer; otherwise `send` would block the engine
        // thread until the server had answered.
        lock.unlock();
        HttpReply reply = perform(job);
        lock.lock();
        done_.emplace_back(job.id, std::move(reply));
    }
}

// Runs on the worker without `mutex_`. It steps a multi handle instead of making one blocking
// call, so that `shutdown` can interrupt the wait and cut the deadline short.
HttpReply HttpClient::perform(const Job& job) {
    HttpReply reply;
    reply.tag = job.request.tag;
    reply.url = job.request.url;
    CURL* easy = curl_easy_init();
    if (!easy) {
        reply.error = "no transfer could be started";
        return reply;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    // An empty "Expect:" stops curl from adding that header to larger POSTs and waiting for the
    // server's go-ahead before the body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    // What the queue left of the timeout: 4 s of waiting out of 10 leaves about 6000 ms. At least
    // 1, because curl takes 0 as no time limit.
    long remainingMs = std::max(1L, static_cast<long>((job.deadline - steadySeconds()) * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, remainingMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, remainingMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    Sink sink{&reply.body, job.request.maxReplyBytes};
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (job.request.method == HttpRequest::Method::Post) {
        // With an explicit size, a zero byte doesn't end the body early. Curl doesn't copy the
        // body, so `job` has to outlive the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.request.body.c_str());
    }

    auto* multi = static_cast<CURLM*>(multi_);
    curl_multi_add_handle(multi, easy);
    bool givenUp = false;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0) break;
        double exitDeadline;
        {
            std::lock_guard lock(mutex_);
            exitDeadline = exitDeadline_;
        }
        // Read anew on each turn, as `shutdown` may have moved the exit deadline closer.
        double left = std::min(job.deadline, exitDeadline) - steadySeconds();
        if (left <= 0) {
            givenUp = true;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::clamp(left * 1000, 1.0, 100.0)), nullptr);
    }
    CURLcode result = CURLE_OK;
    bool finished = false;
    int left = 0;
    // The result has to be read before the handle is removed from the set, and the status before
    // the handle is freed.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            result = message->data.result;
            finished = true;
        }
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);

    // The order of the cases matters. An abandoned transfer loses its status and partial body; an
    // overlong one is tested before `result`, where it would show only as a write error. A status
    // outside 200..299 keeps its body, so a 404 page can still be read.
    if (!finished || givenUp) {
        bool late = steadySeconds() >= job.deadline;
        reply.error = late ? "timed out after " + secondsText(job.request.timeout) : "given up at exit";
        reply.status = 0;
        reply.body.clear();
    } else if (sink.tooLong) {
        reply.error = fmt::format("the reply is longer than {} bytes", job.request.maxReplyBytes);
        reply.body.clear();
    } else if (result != CURLE_OK) {
        reply.error = errorText[0] ? errorText : curl_easy_strerror(result);
        if (result == CURLE_OPERATION_TIMEDOUT) reply.error = "timed out after " + secondsText(job.request.timeout);
    } else if (reply.status < 200 || reply.status > 299) {
        reply.error = fmt::format("the server answered {}", reply.status);
    }
    return reply;
}

std::string HttpClient::escape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works on bytes, unsigned so that the shift below gives 0..15. A space (0x20) becomes "%20",
    // and a UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}  // namespace engine::net
