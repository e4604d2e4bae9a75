/*
 * Writes lines to standard error one at a time under a lock, and passes failures on to a handler
 * if one is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
std::function<void(const std::string&)>& failureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void logLine(const std::string& line) {
    std::lock_guard lock(logMutex());
    std::fprintf(stderr, "%s\n", line.c_str());
}

void reportFailure(const std::string& what) {
    logLine("trouble: " + what);
    // Runs after logLine has let go of its lock, so the handler may log too.
    if (auto& handler = failureHandler()) handler(what);
}

void setFailureHandler(std::function<void(const std::string&)> handler) { failureHandler() = std::move(handler); }

}  // namespace engine
