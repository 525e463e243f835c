// Start-up of the editor without a controller against a bare frame built the
// same way: the time from starting the process until its window is shown,
// and the peak memory of the whole run. Needs an X display (xvfb-run). Both
// programs are found beside this one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string Beside(const char* name)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? length : 0);
    return path.substr(0, path.rfind('/') + 1) + name;
}

struct Run {
    double secondsToShown = -1;
    long peakKilobytes = 0;
};

// Starts the program with its output on a pipe, waits for its "shown" line
// and for its end.
Run StartOnce(const std::string& program)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char line[16] = {};
    if (read(out[0], line, sizeof line - 1) > 0 && std::string(line).rfind("shown", 0) == 0)
        run.secondsToShown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void Startup(benchmark::State& state, const char* name)
{
    const std::string program = Beside(name);
    long peak = 0;
    for (auto _ : state) {
        const Run run = StartOnce(program);
        if (run.secondsToShown < 0) {
            state.SkipWithError(("no window from " + program).c_str());
            return;
        }
        state.SetIterationTime(run.secondsToShown);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_kB"] = static_cast<double>(peak);
}

// A home of its own, so that the single-instance lock of the editor is
// neither held by a running editor nor left behind.
struct ScratchHome {
    ScratchHome()
    {
        char pattern[] = "/tmp/tramvel-bench-XXXXXX";
        if (mkdtemp(pattern)) {
            path = pattern;
            setenv("HOME", pattern, 1);
        }
    }
    ~ScratchHome()
    {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string path;
} home;

BENCHMARK_CAPTURE(Startup, bare_frame, "startup-bare")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, editor, "startup-editor")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
