// hoofhaven-bench: the figures that say the game is fast, measured on the real game at 720 x 1280.
//
// The game runs in this process as the play tool runs it: launched through play::Driver on an offscreen
// GLES 2 surface (the software rasteriser), with the simulated clock, on a late game made by LateBoard (a
// generated 80 x 40 island filled as late play fills it; the shipped island is smaller). Each launch goes
// through the login and the splash to the island, as a player does.
//
// A measured frame is a tick of 1/60 s and a draw while the view pans across the island (the scroll
// layer's content moves every frame, as under a finger, so the board also saves its state every frame).
// It is timed in two parts: the game's own work, from the tick to the return of draw() (update, tree
// walk, culling, batching), and the rasteriser's: the time its draw calls take (the software rasteriser
// shades the vertices and bins the triangles in the calling thread) and the time glFinish then waits for.
//
// Figures, each ratio taken within this one run:
// - the game's work in a panning frame of the 80 x 40 island against the rasteriser's time for it;
// - that whole frame against the same view of a 40 x 12 island (the same recipe on the first 12
//   columns of the first 40 rows, panned along the same path);
// - that whole frame against bare GLES 2 drawing two full-screen quads and two quads for each cell on
//   screen (its plate and its item) in one call;
// - draw calls in that frame, the bars included;
// - heap allocations by our code in an idle frame (no input, between the scene's once-a-second updates),
//   counted by the malloc and operator new hooks of HeapCount;
// - saving the full island (the board's saveState) against a bare write and rename of the same bytes;
// - building the island scene (the longest frame of its entry) and opening the heaviest dialog (the
//   longest frame from the touch on its button, that touch included), each in whole panning frames of
//   the 80 x 40 island;
// - peak memory (VmHWM) of one session with the Java side running, and growth of the heap in use and of live engine
//   objects over a simulated hour of play (pans, dialogs, taps, the clock running), after ten minutes of
//   warm-up.
//
// The two sides of each ratio run in turns, in blocks of frames, so that a busy machine slows both
// alike; the 80 x 40 and 40 x 12 islands take turns by launch. Medians throughout. HOOFHAVEN_FULL=1 runs
// more blocks and launches. HOOFHAVEN_BENCH_TRACE=1 prints the call stack of each counted allocation.
// For a profiler, HOOFHAVEN_BENCH_PROFILE=N runs only N panning frames of the 80 x 40 island, and with
// HOOFHAVEN_BENCH_DIALOG=NAME (a name of DIALOGS) then opens and closes that dialog N times.
//
// Prints one row per figure: name, measured, target, "ok" or "over".

#include <GLES2/gl2.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BareGl.h"
#include "HeapCount.h"
#include "LateBoard.h"
#include "Session.h"
#include "board/MergeBoardBase.h"
#include "data/MergeGameState.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "pro/Popup.h"

namespace fs = std::filesystem;
using engine::Vec2;

namespace {

constexpr int SCREEN_W = 720, SCREEN_H = 1280;
constexpr int BIG_ROWS = 80, BIG_COLS = 40, SMALL_ROWS = 40, SMALL_COLS = 12;
constexpr float CELL_W = 130, CELL_H = 78.65f;

struct Size {
    int launches, blocks, blockFrames, hours;
};
Size sizeOfRun() {
    const char* full = std::getenv("HOOFHAVEN_FULL");
    if (full && std::string(full) == "1") return {3, 20, 30, 1};
    return {2, 8, 20, 1};
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// The content offset in frame n: the view sweeps to and fro across the island's top left corner, which
/// both sizes have, always moving. `height` is the board's, so both sizes show the same cells.
Vec2 panOffset(int n, float height) {
    constexpr float PI2 = 6.2831853f;
    float t = static_cast<float>(n);
    float x = -680 + 600 * std::sin(t * PI2 / 240), y = 362 + 300 * std::sin(t * PI2 / 170 + 1);
    return {x, SCREEN_H - height + y};
}

struct PanStats {
    std::vector<double> work, raster, submit, whole, bare;
    int maxDrawCalls = 0;
    int visibleCells = 0;
};

/// The cells on screen now, each as its box in screen pixels.
std::vector<engine::Rect> visibleCells(MergeBoardBase* board) {
    std::vector<engine::Rect> out;
    engine::Rect screen(0, 0, SCREEN_W, SCREEN_H);
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            Vec2 p = board->getCellWorldPos(r, c);
            engine::Rect box(p.x - CELL_W / 2, p.y - CELL_H / 2, CELL_W, CELL_H);
            if (box.intersects(screen)) out.push_back(box);
        }
    }
    return out;
}

/// Blocks of panning frames, each followed by as many bare frames when `bare` is given.
void pan(bench::Session& game, int blocks, int blockFrames, int& n, PanStats& stats, bench::BareGl* bare) {
    float height = game.board()->boardSize.height;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < blockFrames; ++i, ++n) {
            game.viewAt(panOffset(n, height));
            bench::FrameTime t = game.frame();
            stats.work.push_back(t.work);
            stats.raster.push_back(t.raster);
            stats.submit.push_back(t.submit);
            stats.whole.push_back(t.whole());
            stats.maxDrawCalls = std::max(stats.maxDrawCalls, game.lastDrawCalls());
        }
        if (!bare) continue;
        for (int i = 0; i < blockFrames; ++i)
            stats.bare.push_back(bare->frame());
    }
}

/// The bare frame: two full-screen quads and two for each cell on screen at the start of the pan.
std::unique_ptr<bench::BareGl> bareFrame(bench::Session& game, int& cells) {
    game.viewAt(panOffset(0, game.board()->boardSize.height));
    game.frame();
    std::vector<engine::Rect> quads{engine::Rect(0, 0, SCREEN_W, SCREEN_H), engine::Rect(0, 0, SCREEN_W, SCREEN_H)};
    std::vector<engine::Rect> on = visibleCells(game.board());
    cells = static_cast<int>(on.size());
    for (const engine::Rect& r : on) {
        quads.push_back(r);
        quads.push_back(r);
    }
    return std::make_unique<bench::BareGl>(engine::Size(SCREEN_W, SCREEN_H), quads);
}

struct SaveStats {
    std::vector<double> save, bare;
};

void saves(bench::Session& game, int blocks, SaveStats& stats) {
    MergeBoardBase* board = game.board();
    MergeGameStateBase* state = board->getState();
    std::string path = state->getPath();
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < 10; ++i) {
            auto start = bench::Clock::now();
            board->saveState(false);
            stats.save.push_back(bench::msSince(start));
        }
        std::string bytes = engine::FileUtils::readFile(path);
        std::string beside = path + ".bench", target = path + ".bench-copy";
        for (int i = 0; i < 10; ++i) {
            auto start = bench::Clock::now();
            int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            ok = fd >= 0 && ::close(fd) == 0 && ok;
            ok = ok && ::rename(beside.c_str(), target.c_str()) == 0;
            stats.bare.push_back(bench::msSince(start));
            if (!ok) std::fprintf(stderr, "hoofhaven-bench: can't write %s\n", beside.c_str());
        }
        ::unlink(target.c_str());
    }
}

/// Allocations in each of `frames` idle frames that hold no once-a-second update of the scene.
std::vector<double> idleAllocations(bench::Session& game, int frames, bool trace) {
    std::vector<double> counts;
    for (int i = 0; i < 120; ++i)
        game.frame();  // the view settles
    double second = std::floor(game.driver().gameSeconds());
    for (int i = 0; i < frames; ++i) {
        bench::startCountingAllocations(trace);
        game.frame();
        long n = bench::stopCountingAllocations();
        double now = std::floor(game.driver().gameSeconds());
        if (now != second) {
            second = now;  // this frame held the scene's update
            continue;
        }
        counts.push_back(static_cast<double>(n));
    }
    return counts;
}

/// Where a finger taps the node at the end of a path of names; false, with the reason in `why`, when it
/// isn't there. The search walks the whole scene, which is the play tool's work, not the game's.
bool findTap(bench::Session& game, const std::string& pathText, Vec2& at, std::string* whyNot = nullptr) {
    std::string why;
    engine::Node* target = game.driver().findTarget(play::Driver::pathNames(pathText), &why);
    if (!target) {
        if (whyNot) *whyNot = why;
        return false;
    }
    engine::Size s = target->getContentSize();
    at = target->convertToWorldSpace({s.width / 2, s.height / 2});
    return true;
}

/// Taps the node at the end of a path of names at once, as a finger would; false when it isn't there.
bool tapNode(bench::Session& game, const std::string& pathText) {
    Vec2 at;
    if (!findTap(game, pathText, at)) return false;
    game.driver().touchAt(at);
    return true;
}

/// Taps a dialog's button and returns the longest frame from the touch on: the touch itself (the dialog
/// is built as the finger lifts) and the 30 frames after it. Negative, with the reason in `why`, when the
/// button isn't there.
double timeOpening(bench::Session& game, const std::string& button, std::string* why = nullptr) {
    Vec2 at;
    if (!findTap(game, button, at, why)) return -1;
    auto start = bench::Clock::now();
    game.driver().touchAt(at);
    double longest = bench::msSince(start);
    for (int i = 0; i < 30; ++i)
        longest = std::max(longest, game.frame().whole());
    return longest;
}

/// Whether a dialog stands open on the running scene. A button may open none (Feeding, with no animal on
/// the board, only says so), and Back on the island itself asks whether to quit, a question that would
/// then cover every later button.
bool dialogOpen(const engine::Node* node) {
    if (!node || !node->isVisible()) return false;
    if (const auto* popup = dynamic_cast<const pro::Popup*>(node); popup && !popup->isClosing()) return true;
    return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                       [](const engine::Node* child) { return dialogOpen(child); });
}
bool dialogOpen() { return dialogOpen(engine::Director::getInstance()->getRunningScene()); }

struct Dialog {
    const char* name;
    const char* button;
};
constexpr Dialog DIALOGS[] = {
    {"shop", "BottomBar/5/btn"},    {"collection", "BottomBar/4/btn"}, {"feeding", "BottomBar/3/btn"},
    {"rewards", "BottomBar/2/btn"}, {"daily", "BottomBar/1/btn"},      {"settings", "btn_setting"},
    {"sign-in", "btn_signin"},      {"lottery", "btn_luckdraw"},       {"wands", "btn_magic"},
};

/// The longest frame after each dialog's button is tapped, closed again with Back.
std::vector<std::pair<std::string, double>> openDialogs(bench::Session& game) {
    std::vector<std::pair<std::string, double>> out;
    std::ostringstream ignored;
    for (const Dialog& d : DIALOGS) {
        std::string why;
        double longest = timeOpening(game, d.button, &why);
        if (longest < 0) {
            std::printf("# %s: no %s on screen (%s)\n", d.name, d.button, why.c_str());
            continue;
        }
        out.emplace_back(d.name, longest);
        if (dialogOpen()) game.driver().execute("back", ignored);
        for (int i = 0; i < 60; ++i)
            game.frame();
    }
    return out;
}

/// Starts the peak (VmHWM) afresh, so that it covers only what follows: the heap's free pages, left by the
/// launches before, go back to the system first, as a new process would not have them.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

long peakKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

double heapMb() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

/// Play on the game's clock in rounds of five minutes: a short pan, drawn; a dialog opened and closed; a tap
/// on an item of the board and what it opens closed; then the rest of the five minutes away, which the game
/// catches up on its return as it does for a player who put the phone down.
constexpr int ROUND_SECONDS = 300;
void playFor(bench::Session& game, int minutes, int& n) {
    std::ostringstream ignored;
    MergeBoardBase* board = game.board();
    float height = board->boardSize.height;
    for (int round = 0; round < minutes * 60 / ROUND_SECONDS; ++round) {
        for (int i = 0; i < 20; ++i, ++n) {
            game.viewAt(panOffset(n, height));
            game.frame();
        }
        tapNode(game, DIALOGS[round % std::size(DIALOGS)].button);
        for (int i = 0; i < 20; ++i)
            game.frame();
        if (dialogOpen()) game.driver().execute("back", ignored);
        game.frame();
        game.driver().touchAt(board->getCellWorldPos(6 + round % 9, 2 + round % 5));
        for (int i = 0; i < 10; ++i)
            game.frame();
        game.driver().execute("back", ignored);
        game.frame();
        game.driver().execute(fmt::format("away {}", ROUND_SECONDS - 2), ignored);
    }
}

void row(const std::string& name, const std::string& measured, const std::string& target, bool ok) {
    std::printf("%-52s %12s %10s  %s\n", name.c_str(), measured.c_str(), target.c_str(), ok ? "ok" : "over");
}

}  // namespace

int main() {
    Size size = sizeOfRun();
    bool trace = std::getenv("HOOFHAVEN_BENCH_TRACE") != nullptr;
    fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    fs::path root = fs::temp_directory_path() / fmt::format("hoofhaven-bench-{}", ::getpid());
    constexpr long long NOW = 1798588800;
    std::string error;
    int n = 0;

    // For a profiler: only the panning frames of the 80 x 40 island.
    if (const char* profile = std::getenv("HOOFHAVEN_BENCH_PROFILE")) {
        bool smallOne = std::getenv("HOOFHAVEN_BENCH_SMALL") != nullptr;
        bench::LateGame game = bench::makeLateGame(root / "profile", built, smallOne ? SMALL_ROWS : BIG_ROWS,
                                                   smallOne ? SMALL_COLS : BIG_COLS, NOW);
        bench::Session session(game, false, &error);
        if (!session.running()) return 1;
        PanStats stats;
        int frames = std::atoi(profile);
        if (const char* hide = std::getenv("HOOFHAVEN_BENCH_HIDE")) {
            std::string what = hide;
            MergeBoardBase* b = session.board();
            for (engine::Node* child : b->mapLayer->getChildren()) {
                bool water = child->getLocalZOrder() == -1, plate = child->getLocalZOrder() < -1;
                if ((water && what.find("water") != std::string::npos) ||
                    (plate && what.find("plates") != std::string::npos))
                    child->setVisible(false);
            }
            if (what.find("items") != std::string::npos) b->itemLayer->setVisible(false);
            if (what.find("panels") != std::string::npos) b->itemUILayer->setVisible(false);
            if (what.find("bars") != std::string::npos) {
                for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
                    if (child != b) child->setVisible(false);
            }
        }
        int cells = 0;
        std::unique_ptr<bench::BareGl> bare = bareFrame(session, cells);
        pan(session, 1, frames, n, stats, bare.get());
        std::printf("# bare %.3f ms for %d cells\n", median(stats.bare), cells);
        if (const char* name = std::getenv("HOOFHAVEN_BENCH_DIALOG")) {
            // One dialog opened and closed again and again, for a profile of its opening.
            const Dialog* d = std::find_if(std::begin(DIALOGS), std::end(DIALOGS),
                                           [&](const Dialog& x) { return std::string(x.name) == name; });
            std::vector<double> opens;
            std::ostringstream ignored;
            for (int i = 0; d != std::end(DIALOGS) && i < frames; ++i) {
                double longest = timeOpening(session, d->button);
                if (longest < 0) break;
                opens.push_back(longest);
                session.driver().execute("back", ignored);
                for (int k = 0; k < 60; ++k)
                    session.frame();
            }
            std::printf("# dialog %s opened %zu times, in %.1f ms\n", name, opens.size(), median(opens));
        }
        if (trace) {
            std::vector<double> counts = idleAllocations(session, 120, true);
            std::printf("# idle allocations, most in a frame: %.0f\n", *std::max_element(counts.begin(), counts.end()));
        }
        if (const char* shot = std::getenv("HOOFHAVEN_BENCH_SHOT")) {
            std::ostringstream out;
            session.driver().execute(std::string("shot ") + shot, out);
        }
        std::printf("# frame %.3f ms (work %.3f), draw calls %d\n", median(stats.whole), median(stats.work),
                    stats.maxDrawCalls);
        fs::remove_all(root);
        return 0;
    }
    PanStats big, small;
    SaveStats saveStats;
    std::vector<double> builds, idle;
    std::vector<std::pair<std::string, double>> dialogs;
    for (int launch = 0; launch < size.launches; ++launch) {
        for (bool full : {true, false}) {
            bench::LateGame game = bench::makeLateGame(root / (full ? "big" : "small"), built,
                                                       full ? BIG_ROWS : SMALL_ROWS, full ? BIG_COLS : SMALL_COLS, NOW);
            bench::Session session(game, false, &error);
            if (!session.running()) {
                std::fprintf(stderr, "hoofhaven-bench: %s\n", error.c_str());
                return 1;
            }
            if (std::getenv("HOOFHAVEN_BENCH_TREE") && launch == 0 && full) {
                std::ostringstream tree;
                session.driver().execute("tree", tree);
                std::fputs(tree.str().c_str(), stderr);
            }
            PanStats& stats = full ? big : small;
            if (full) builds.push_back(session.islandBuildMs());
            int cells = 0;
            // Both sizes take turns with the bare frames, so that both run in the same conditions; the ratio
            // to the bare frame takes the 80 x 40 island's.
            std::unique_ptr<bench::BareGl> bare = bareFrame(session, cells);
            if (full) big.visibleCells = cells;
            int warm = n;
            PanStats warmup;
            pan(session, 2, size.blockFrames, warm, warmup, bare.get());
            n = 0;
            pan(session, size.blocks, size.blockFrames, n, stats, bare.get());
            bare.reset();
            std::printf("# launch %d, %s: frame %.3f ms (work %.3f), draw calls %d\n", launch + 1,
                        full ? "80 x 40" : "40 x 12", median(stats.whole), median(stats.work), stats.maxDrawCalls);
            std::fflush(stdout);
            if (full) {
                saves(session, size.blocks, saveStats);
                std::vector<double> counts = idleAllocations(session, 60, trace && launch == 0);
                idle.insert(idle.end(), counts.begin(), counts.end());
                if (launch == 0) dialogs = openDialogs(session);
            }
        }
    }

    // Memory: a session with the Java side, as a player's game runs.
    long peak = 0;
    double heapGrowth = 0, objectGrowth = 0;
    {
        // The peak of a player's session alone, not of the launches measured above.
        resetPeak();
        bench::LateGame game = bench::makeLateGame(root / "memory", built, BIG_ROWS, BIG_COLS, NOW);
        bench::Session session(game, true, &error);
        if (!session.running()) {
            std::fprintf(stderr, "hoofhaven-bench: %s\n", error.c_str());
            return 1;
        }
        int m = 0;
        playFor(session, 10, m);  // the warm-up fills every cache
        double heapBefore = heapMb();
        long objectsBefore = engine::Object::liveObjects();
        playFor(session, 60 * size.hours, m);
        heapGrowth = heapMb() - heapBefore;
        objectGrowth = static_cast<double>(engine::Object::liveObjects() - objectsBefore);
        peak = peakKb();
    }
    fs::remove_all(root);

    double work = median(big.work), raster = median(big.raster), whole = median(big.whole);
    double smallWhole = median(small.whole), bareMs = median(big.bare);
    double frame = whole;
    auto heaviest = std::max_element(dialogs.begin(), dialogs.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
    double build = median(builds), saveMs = median(saveStats.save), bareSave = median(saveStats.bare);
    double idleCount = idle.empty() ? -1 : *std::max_element(idle.begin(), idle.end());

    std::printf("# %d x %d late island, %d cells on screen; %zu panning frames of each size in %d launches\n", BIG_ROWS,
                BIG_COLS, big.visibleCells, big.whole.size(), size.launches);
    std::printf(
        "# 80 x 40 frame: work %.3f ms, rasteriser %.3f ms (%.3f of it in the draw calls), whole %.3f ms; "
        "40 x 12 frame %.3f ms (work %.3f); bare GLES 2 %.3f ms\n",
        work, raster, median(big.submit), whole, smallWhole, median(small.work), bareMs);
    std::printf("# save %.3f ms, bare write and rename %.3f ms; island built in %.1f ms\n", saveMs, bareSave, build);
    for (const auto& [name, ms] : dialogs)
        std::printf("# dialog %s opens in %.1f ms\n", name.c_str(), ms);
    std::printf("# heap in use grew %.2f MB, live objects %+.0f over %d simulated hour(s)\n", heapGrowth, objectGrowth,
                size.hours);
    std::printf("%-52s %12s %10s\n", "figure", "measured", "target");
    auto fixed = [](double v, int digits) { return fmt::format("{:.{}f}", v, digits); };
    row("game's work / rasteriser, 80 x 40 panning frame", fixed(work / raster, 3), "<= 0.15", work / raster <= 0.15);
    row("80 x 40 frame / 40 x 12 frame", fixed(whole / smallWhole, 3), "<= 1.15", whole / smallWhole <= 1.15);
    row("80 x 40 frame / bare GLES 2 frame", fixed(whole / bareMs, 3), "<= 2", whole / bareMs <= 2);
    row("draw calls in that frame, bars included", std::to_string(big.maxDrawCalls), "<= 40", big.maxDrawCalls <= 40);
    row("heap allocations by our code in an idle frame", idleCount < 0 ? "n/a" : fixed(idleCount, 0), "0",
        idleCount == 0);
    row("saving the full board / bare write and rename", fixed(saveMs / bareSave, 2), "<= 3", saveMs / bareSave <= 3);
    row("building the island scene, in frames", fixed(build / frame, 1), "<= 30", build / frame <= 30);
    if (heaviest != dialogs.end()) {
        row("opening the heaviest dialog (" + heaviest->first + "), in frames", fixed(heaviest->second / frame, 2),
            "<= 3", heaviest->second / frame <= 3);
    }
    row("peak memory with the Java side (MB)", fixed(static_cast<double>(peak) / 1024, 0), "<= 350",
        peak <= 350 * 1024);
    bool grew = heapGrowth > 0.5 || objectGrowth > 0;
    row("growth over a simulated hour (MB heap, objects)", fmt::format("{:.2f}, {:+.0f}", heapGrowth, objectGrowth),
        "none", !grew);
    return 0;
}
