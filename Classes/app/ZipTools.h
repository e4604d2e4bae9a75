#pragma once
// ZipTools: unpacks downloaded archives into the writable directory, on a worker thread of its own.
//
// Nothing an archive says reaches outside its target folder (no "..", absolute names or links), and a
// folder name from elsewhere must stay inside the writable directory too. Files are written beside and
// renamed, so each is whole or absent. One mutex orders all of it: at most one unpacking or write touches
// the file system at a time. The worker uses only what its job holds, and is joined when the tools go.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

class ZipTools {
public:
    /// The process's tools, made on first use.
    static ZipTools* _instance;
    static ZipTools* getInstance();
    /// At exit: waits for the job under way, drops the others (their futures say false) and joins the worker.
    static void destroyInstance();

    ZipTools();
    ~ZipTools();
    ZipTools(const ZipTools&) = delete;
    ZipTools& operator=(const ZipTools&) = delete;

    /// Unpacks the archive file into `folder` below the writable directory (empty: the directory itself),
    /// making the folder, then removes the archive. False, with a log line, when the folder name leads
    /// outside, the archive can't be read or is refused, or a file can't be written. On the caller's thread.
    bool unZip(const std::string& archive, const std::string& folder);
    /// Writes `count` blocks of `blockSize` bytes to `path`, replacing the file whole. False when it can't.
    bool writeToLocal(const std::string& path, const unsigned char* data, int blockSize, int count);
    /// Runs `job` on the worker thread, one job after another; the future gives its result, or false when
    /// the tools went first.
    std::future<bool> later(std::function<bool()> job);

private:
    void run();

    std::mutex files_;  // one unpacking or write at a time
    std::mutex queueMutex_;
    std::condition_variable wake_;
    struct Job {
        std::function<bool()> run;
        std::promise<bool> done;
    };
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};
