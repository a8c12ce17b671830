// Start-up of the real window against the bare Qt Widgets floor (bench/bare-window): on a private
// Xvfb, the two run in turn, A B A B ..., each timed from spawn to the first frame on the screen
// that shows the picture, read back from the X server, with its peak resident memory (VmHWM) at
// that moment. Where gmt has GSHHG's high resolution, a third program joins the turns: the window
// named GSHHG's whole world coast (some 1.7 M segments) on its command line, whose first frame
// must come before the coast is read. `bench_startup [ROUNDS]`; prints medians and the ratios
// ours / bare.
#include "GshhgCut.h"
#include "PictureWatch.h"
#include "PrivateDisplay.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRounds = 20;
constexpr int WarmUpRounds = 1;
constexpr auto StartLimit = std::chrono::seconds(30);
constexpr auto GoneLimit = std::chrono::seconds(5);
constexpr useconds_t PollInterval = 1000;

struct Program
{
    const char *label;
    const char *path;
    std::vector<std::string> arguments;
    std::vector<double> milliseconds;
    std::vector<double> peakKilobytes;
};

// The caller's environment with the display ours, the xcb platform at one device pixel per
// pixel, and a runtime folder of our own.
std::vector<std::string> ChildEnvironment(const std::string &display, const std::string &runtime)
{
    std::vector<std::string> variables;
    for (char **variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XDG_RUNTIME_DIR" ||
            name.starts_with("QT_"))
            continue;
        variables.push_back(entry);
    }
    variables.push_back("DISPLAY=" + display);
    variables.push_back("QT_QPA_PLATFORM=xcb");
    variables.push_back("QT_ENABLE_HIGHDPI_SCALING=0");
    variables.push_back("XDG_RUNTIME_DIR=" + runtime);
    return variables;
}

// GSHHG's whole world at high resolution as GeoJSON in the folder; empty without gmt's data.
std::string WorldCoast(const std::string &folder)
{
    const CoastGeometry cut = CutGshhgCoast("d", 'h');
    if (cut.chains.empty())
        return {};
    const std::string path = folder + "/world.geojson";
    if (!WriteGeoJsonLines(cut, path))
        return {};
    std::printf("the world coast: %zu segments in %zu chains\n", SegmentsIn(cut),
                cut.chains.size());
    return path;
}

double PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::atof(line.c_str() + 6);
    return 0;
}

bool StartOnce(Program &program, const std::vector<std::string> &environment, PictureWatch &watch)
{
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    std::vector<char *> arguments{const_cast<char *>(program.path)};
    for (const std::string &argument : program.arguments)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.path, &actions, nullptr, arguments.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.path, std::strerror(spawned));
        return false;
    }

    bool shown = false;
    while (Clock::now() - start < StartLimit) {
        if (watch.PictureShown()) {
            const double milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            program.milliseconds.push_back(milliseconds);
            program.peakKilobytes.push_back(PeakKilobytes(pid));
            shown = true;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its picture was shown\n", program.label);
            return false;
        }
        usleep(PollInterval);
    }
    if (!shown)
        std::fprintf(stderr, "%s showed no picture within 30 s\n", program.label);

    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The next program must not find this one's window.
    const Clock::time_point killed = Clock::now();
    while (watch.WindowExists() && Clock::now() - killed < GoneLimit)
        usleep(PollInterval);
    return shown;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Report(const Program &program)
{
    const auto [fastest, slowest] =
        std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
    std::printf("  %-18s %8.1f ms (%.1f to %.1f)   %8.0f kB peak RSS\n", program.label,
                Median(program.milliseconds), *fastest, *slowest, Median(program.peakKilobytes));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRounds;

    const QImage picture(QStringLiteral(PICTURE_JPEG));
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", PICTURE_JPEG);
        return 1;
    }
    PrivateDisplay display;
    if (display.Name().empty()) {
        std::fprintf(stderr, "Xvfb did not start (is it installed?)\n");
        return 1;
    }
    PictureWatch watch(display.Name(), picture);
    if (!watch.Connected()) {
        std::fprintf(stderr, "cannot connect to %s\n", display.Name().c_str());
        return 1;
    }
    char runtime[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(runtime))
        return 1;
    const std::vector<std::string> environment = ChildEnvironment(display.Name(), runtime);

    const std::string world = WorldCoast(runtime);
    Program ours{"swellchart", SWELLCHART_PROGRAM, {}, {}, {}};
    Program bare{"bare window", BARE_WINDOW_PROGRAM, {}, {}, {}};
    Program withWorld{"swellchart world", SWELLCHART_PROGRAM, {world}, {}, {}};
    std::vector<Program *> programs{&ours, &bare};
    if (!world.empty())
        programs.push_back(&withWorld);
    bool ok = true;
    for (int round = 0; round < WarmUpRounds + rounds && ok; ++round) {
        for (Program *program : programs) {
            if (round == WarmUpRounds) {
                program->milliseconds.clear();
                program->peakKilobytes.clear();
            }
            ok = ok && StartOnce(*program, environment, watch);
        }
    }
    if (!world.empty())
        std::remove(world.c_str());
    rmdir(runtime);
    if (!ok)
        return 1;

    std::printf("start-up to the picture on screen, %d rounds A B A B after %d warm-up, medians:\n",
                rounds, WarmUpRounds);
    Report(ours);
    Report(bare);
    std::printf("  ours / bare:  time %.2f   peak memory %.2f\n",
                Median(ours.milliseconds) / Median(bare.milliseconds),
                Median(ours.peakKilobytes) / Median(bare.peakKilobytes));
    if (world.empty()) {
        std::puts("  the world coast: gmt with GSHHG high resolution is needed; skipped");
        return 0;
    }
    Report(withWorld);
    const double worldRatio = Median(withWorld.milliseconds) / Median(bare.milliseconds);
    std::printf("  the window named the world coast, its first frame / bare: %.2f (goal <= 1.10: "
                "%s)\n",
                worldRatio, worldRatio <= 1.10 ? "met" : "OVER");
    return 0;
}
