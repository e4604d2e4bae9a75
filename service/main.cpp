// hoofhaven-cloud [--port 3000] [--db FILE] [--host 127.0.0.1]
//
// Keeps the players' cloud saves. Listens on loopback unless --host says otherwise; the records go to
// FILE, by default $XDG_DATA_HOME/hoofhaven-cloud/saves.db (~/.local/share/hoofhaven-cloud/saves.db).
// SIGINT or SIGTERM stop it after the requests under way have their answers.

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "CloudServer.h"
#include "SaveStore.h"

namespace {

std::string defaultDatabase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/hoofhaven-cloud/saves.db";
}

int usage(const char* why) {
    std::fprintf(stderr, "hoofhaven-cloud: %s\nusage: hoofhaven-cloud [--port 3000] [--db FILE] [--host ADDRESS]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", database = defaultDatabase();
    int port = 3000;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::printf("usage: hoofhaven-cloud [--port 3000] [--db FILE] [--host ADDRESS]\n");
            return 0;
        }
        if (i + 1 >= argc) return usage(("a value is missing after " + option).c_str());
        std::string value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            long number = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || number < 0 || number > 65535) return usage("the port is a number 0..65535");
            port = static_cast<int>(number);
        } else if (option == "--db") {
            database = value;
        } else if (option == "--host") {
            host = value;
        } else {
            return usage(("unknown option " + option).c_str());
        }
    }

    // Signals wait for a thread of their own; every other thread, the server's included, blocks them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(database).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    cloud::SaveStore store(database);
    if (!store.ok()) {
        std::fprintf(stderr, "hoofhaven-cloud: can't open %s: %s\n", database.c_str(), store.error().c_str());
        return 1;
    }
    cloud::CloudServer server(store);
    int bound = server.bind(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "hoofhaven-cloud: can't listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop asked for before the server has started would be lost.
        while (!server.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
    }).detach();
    std::printf("hoofhaven-cloud: listening on http://%s:%d, records in %s\n", host.c_str(), bound, database.c_str());
    std::fflush(stdout);
    bool served = server.run();
    std::printf("hoofhaven-cloud: stopped\n");
    return served ? 0 : 1;
}
