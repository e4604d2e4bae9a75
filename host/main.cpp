// Hoofhaven on a desktop: the mouse is a finger, Escape is Back, minimising is the background.
//
//   hoofhaven [--data DIR] [--size WxH] [--no-java]

#include <cstdio>
#include <cstring>
#include <string>

#include "Host.h"

int main(int argc, char** argv) {
    host::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) options.width = 0;
        } else if (arg == "--no-java") {
            options.java = false;
        } else {
            std::fprintf(stderr, "usage: hoofhaven [--data DIR] [--size WxH] [--no-java]\n");
            return 2;
        }
    }
    std::string error;
    if (!host::start(options, &error)) {
        std::fprintf(stderr, "hoofhaven: %s\n", error.c_str());
        return 1;
    }
    host::runLoop();
    host::stop();
    return 0;
}
