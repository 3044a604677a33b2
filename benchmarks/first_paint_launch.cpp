/*
 * Spawns the program with its standard output on a pipe, drains the pipe to its end, reaps the
 * child and then searches the text for the first-paint time. That time is set against a monotonic
 * reading taken just before the spawn, so both must count nanoseconds on the same clock. Each
 * failure returns empty with its reason in `error`.
 */
#include "first_paint_launch.h"

#include "qtfront/first_paint_probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

namespace bench {

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A read error other than EINTR ends the loop like end of file, returning what was read so far.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return text;
    }
}

}  // namespace

std::optional<FirstPaint> launchToFirstPaint(const std::string& executable, const std::vector<std::string>& arguments,
                                             std::string& error) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output lacks the close-on-exec flag, so it alone survives into the
    // program.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{executable, "--exit-after-first-paint"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers go into `words`, which must not change before the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds this write end, readAll would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        error = executable + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    // Drained before waiting, because a child blocked on a full pipe would never exit.
    const std::string text = readAll(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }

    const std::size_t at = text.find(qtfront::kFirstPaintPrefix);
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = executable + " did not report its first painted page";
        return std::nullopt;
    }
    const long long painted = std::strtoll(text.c_str() + at + std::strlen(qtfront::kFirstPaintPrefix), nullptr, 10);
    if (painted < start) {
        error = executable + " reported a first paint before its launch";
        return std::nullopt;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return FirstPaint{(painted - start) / 1e9, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

}  // namespace bench
