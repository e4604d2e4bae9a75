// Runs the real game from launch without a display, on a simulated clock, following a script.
//
//   hoofhaven-play --data DIR [--now EPOCH] [--seed N] [--screen 720x1280] [--no-java] < script

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <string>

#include "Driver.h"

int main(int argc, char** argv) {
    play::Settings settings;
    // Exit codes tell the cases apart: 2 for bad arguments, 1 for a failed launch or script, 0 for
    // success.
    auto usage = [] {
        std::fprintf(stderr,
                     "usage: hoofhaven-play --data DIR [--now EPOCH] [--seed N] [--screen WxH] [--no-java] < script\n");
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // message, so argv[++i] stays within the arguments.
        bool more = i + 1 < argc;
        if (arg == "--data" && more) {
            settings.dataDir = argv[++i];
        } else if (arg == "--now" && more) {
            if (std::sscanf(argv[++i], "%" SCNd64, &settings.now) != 1) return usage();
        } else if (arg == "--seed" && more) {
            if (std::sscanf(argv[++i], "%" SCNu32, &settings.seed) != 1) return usage();
        } else if (arg == "--screen" && more) {
            // Both numbers must be read, so "720x" is refused.
            if (std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height) != 2) return usage();
        } else if (arg == "--no-java") {
            settings.java = false;
        } else {
            return usage();
        }
    }
    if (settings.dataDir.empty()) return usage();
    play::Driver driver(settings);
    std::string error;
    if (!driver.start(&error)) {
        std::fprintf(stderr, "hoofhaven-play: %s\n", error.c_str());
        return 1;
    }
    bool ok = driver.run(std::cin, std::cout, std::cerr);
    // Shuts the game down before the exit code is returned; the destructor's own stop then finds
    // nothing to do.
    driver.stop();
    return ok ? 0 : 1;
}
