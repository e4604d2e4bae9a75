#pragma once
// The log, and the one place where trouble is made loud.
//
// `log` writes a line to standard error. `fail` reports something that should not happen in a shipped
// game (a missing asset, frame, node, animation or text key): it is logged, and when strict mode is on
// (tests, hoofhaven-play) it is also counted so the run fails by name. A player's game goes on.

#include <fmt/format.h>

#include <functional>
#include <string>

namespace engine {

void logLine(const std::string& line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

void reportFailure(const std::string& what);

template <class... Args>
void fail(fmt::format_string<Args...> format, Args&&... args) {
    reportFailure(fmt::format(format, std::forward<Args>(args)...));
}

/// In strict mode every failure is also handed to the handler (a test or the play driver).
void setFailureHandler(std::function<void(const std::string&)> handler);

}  // namespace engine
