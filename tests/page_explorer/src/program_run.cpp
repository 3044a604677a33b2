/*
 * Runs one replay of a program in a child process and reports its exit code, a timeout flag and
 * the end of its error output. The output folder is emptied and the script written first; then the
 * child redirects its streams and is replaced by the program, while the parent polls until it ends
 * or the time is up.
 */
#include "page_explorer/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace explore {

namespace fs = std::filesystem;

RunResult runReplay(const std::string& exe, const std::string& script, const fs::path& scriptFile,
                    const fs::path& outDir, int timeoutSeconds) {
    RunResult r;
    std::error_code ec;
    fs::remove_all(outDir, ec);
    fs::create_directories(outDir);
    fs::create_directories(scriptFile.parent_path());
    {
        // The block closes the file, so the whole script is written out before the child opens it.
        std::ofstream s(scriptFile, std::ios::binary);
        s << script;
    }
    // Lies beside the output folder, not in it, so it doesn't mix with the dumps.
    const fs::path errFile = outDir.string() + ".stderr";
    const pid_t pid = fork();
    if (pid < 0) {
        r.exitCode = -1;
        r.errors = "cannot start " + exe;
        return r;
    }
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (devNull >= 0) dup2(devNull, 1);
        if (err >= 0) dup2(err, 2);
        // The 0 keeps a platform already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        const std::string scriptArg = scriptFile.string(), outArg = outDir.string();
        execl(exe.c_str(), exe.c_str(), "--replay", scriptArg.c_str(), "--out", outArg.c_str(),
              static_cast<char*>(nullptr));
        // Reached when execl fails; _exit leaves stream buffers copied from the parent unflushed.
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child and sets status, so the exit code normally comes out as 128 +
            // 9 = 137.
            waitpid(pid, &status, 0);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    std::ifstream in(errFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    // Qt's note about XDG_RUNTIME_DIR says nothing about the program.
    std::string kept;
    std::istringstream lines(all);
    for (std::string l; std::getline(lines, l);)
        if (l.find("XDG_RUNTIME_DIR") == std::string::npos) kept += l + "\n";
    r.errors = kept.size() > 4000 ? kept.substr(kept.size() - 4000) : kept;
    return r;
}

}  // namespace explore
