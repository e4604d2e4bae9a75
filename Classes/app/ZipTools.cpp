/*
 * Queues jobs for one worker thread and answers each through a future, while unpacking and block
 * writes run on whichever thread calls them. The queue and the file work have separate mutexes, so
 * adding a job does not wait for an unpacking. Shutdown answers waiting jobs with false, then
 * joins the worker.
 */
#include "app/ZipTools.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Zip.h"

using engine::FileUtils;

ZipTools* ZipTools::_instance = nullptr;

ZipTools* ZipTools::getInstance() {
    if (!_instance) _instance = new ZipTools;
    return _instance;
}

void ZipTools::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// The thread starts here and uses the queue at once, so worker_ must stay the last member
// declared: the mutexes, the deque and stopping_ have to exist first.
ZipTools::ZipTools() : worker_([this] { run(); }) {}

ZipTools::~ZipTools() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
        for (Job& job : jobs_)
            job.done.set_value(false);
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined outside the lock, because the worker needs queueMutex_ to see stopping_ and leave.
    worker_.join();
}

std::future<bool> ZipTools::later(std::function<bool()> job) {
    Job queued{std::move(job), {}};
    std::future<bool> result = queued.done.get_future();
    std::lock_guard lock(queueMutex_);
    if (stopping_) {
        queued.done.set_value(false);
        return result;
    }
    jobs_.push_back(std::move(queued));
    wake_.notify_one();
    return result;
}

void ZipTools::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(queueMutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the queue lock, so a job may itself call later().
        job.done.set_value(job.run ? job.run() : false);
    }
}

bool ZipTools::unZip(const std::string& archive, const std::string& folder) {
    std::lock_guard lock(files_);
    if (!folder.empty() && !engine::isContainedPath(folder)) {
        engine::log("can not create directory  {}", folder);
        FileUtils::removeFile(archive);
        return false;
    }
    std::string base = FileUtils::getInstance()->getWritablePath() + folder;
    std::string why;
    bool ok = engine::extractZip(archive, base, &why);
    if (!ok) engine::log("can not unpack {}: {}", archive, why);
    // Kept neither way: an archive that does not unpack would only fail again.
    FileUtils::removeFile(archive);
    return ok;
}

bool ZipTools::writeToLocal(const std::string& path, const unsigned char* data, int blockSize, int count) {
    if (!data || blockSize < 0 || count < 0) return false;
    std::lock_guard lock(files_);
    // Widened before multiplying: 50000 blocks of 50000 bytes make 2500000000, too much for an
    // int.
    std::string_view bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(blockSize) * count);
    return FileUtils::writeFileAtomically(path, std::string(bytes));
}
