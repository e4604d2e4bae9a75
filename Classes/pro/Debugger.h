#pragma once
// pro::Debugger: a debug log written to the console and to "debugger.log" in the writable directory,
// one line per message ("INFO: ", "WARNING: " or "ERROR: " in front, "\r\n" at the end), flushed at once.
// Messages are formatted type-safely ({} placeholders).

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>

namespace pro {

/// Writes a message to the engine's log output (cut at 102400 characters).
void printLog(const std::string& message);

class Debugger {
public:
    /// The longest line written to the file, "\r\n" included.
    static constexpr size_t LINE_LIMIT = 4096;
    static constexpr size_t CONSOLE_LIMIT = 102400;
    static constexpr const char* FILE_NAME = "debugger.log";

    /// Opens (and empties) the log file on first use.
    static Debugger* getInstance();
    static void destroyInstance();

    /// Opens the path anew, emptied; a file already open is closed first. False when it can't be opened.
    bool OpenLog();
    /// Empties the log file.
    void ClearLog() { OpenLog(); }
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    bool isOpen() const { return file_ != nullptr; }

    template <class... Args>
    void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
        write("INFO: ", fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        write("WARNING: ", fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void LogError(fmt::format_string<Args...> format, Args&&... args) {
        write("ERROR: ", fmt::format(format, std::forward<Args>(args)...));
    }
    /// One line to the file (nothing without one): prefix and message, cut to fit LINE_LIMIT with its end.
    void Log(const char* prefix, const std::string& message);

    explicit Debugger(std::string path);
    ~Debugger();
    Debugger(const Debugger&) = delete;
    Debugger& operator=(const Debugger&) = delete;

private:
    void write(const char* prefix, const std::string& message);

    std::FILE* file_ = nullptr;
    std::string path_;

    static inline std::unique_ptr<Debugger> _instance;
};

}  // namespace pro
