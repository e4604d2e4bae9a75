/*
 * Sends messages to the console and a log file, each cut to its own limit. The single instance is
 * made on first use and its file opened straight after, as the constructor only stores the path.
 * If opening fails, messages still reach the console.
 */
#include "pro/Debugger.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace pro {

namespace {
constexpr const char* LINE_END = "\r\n";
constexpr size_t LINE_END_SIZE = 2;
}  // namespace

void printLog(const std::string& message) { engine::logLine(message.substr(0, Debugger::CONSOLE_LIMIT)); }

Debugger* Debugger::getInstance() {
    if (!_instance) {
        _instance = std::make_unique<Debugger>(engine::FileUtils::getInstance()->getWritablePath() + FILE_NAME);
        _instance->OpenLog();
    }
    return _instance.get();
}

void Debugger::destroyInstance() { _instance.reset(); }

Debugger::Debugger(std::string path) : path_(std::move(path)) {}

Debugger::~Debugger() {
    if (file_) std::fclose(file_);
}

bool Debugger::OpenLog() {
    if (file_) std::fclose(file_);
    // Binary mode writes the "\r\n" unchanged on every platform.
    file_ = std::fopen(path_.c_str(), "wb");
    return file_ != nullptr;
}

void Debugger::write(const char* prefix, const std::string& message) {
    printLog(message);
    Log(prefix, message);
}

void Debugger::Log(const char* prefix, const std::string& message) {
    if (!file_) return;
    std::string line = prefix ? prefix : "";
    line += message;
    // Cuts prefix and text to 4096 - 2 = 4094 bytes, so the line end always fits.
    if (line.size() > LINE_LIMIT - LINE_END_SIZE) line.resize(LINE_LIMIT - LINE_END_SIZE);
    line += LINE_END;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace pro
