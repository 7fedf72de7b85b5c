/*
 * Finds or starts an X server for the benchmarks. start returns DISPLAY when it is set; otherwise
 * it spawns Xvfb, reads the display number Xvfb writes to a pipe, and exports it as DISPLAY. m_pid
 * is nonzero only while a private Xvfb runs, and the destructor terminates and reaps it.
 */
#include "xserver.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

XServer::~XServer()
{
    // Stays 0 when DISPLAY was used or the spawn failed, so only a server this object started is
    // stopped.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

std::string XServer::start(std::string &why)
{
    if (const char *display = std::getenv("DISPLAY"); display && *display)
        return display;
    // Xvfb picks a free display itself and writes its number to the pipe
    // once it accepts connections (-displayfd).
    int fds[2];
    if (::pipe(fds) != 0) {
        why = std::strerror(errno);
        return {};
    }
    const std::string fd = std::to_string(fds[1]);
    const char *argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1920x1080x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed) {
        m_pid = 0;
        ::close(fds[0]);
        why = "no DISPLAY, and Xvfb cannot be started: " + std::string(std::strerror(failed));
        return {};
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    // Reads one byte at a time until a newline, each wait capped at 10 s; for example, "5\n" gives
    // ":5".
    while (::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    // Xvfb exited, stalled or wrote nothing, so it is stopped and reaped before reporting.
    if (number.empty()) {
        why = "Xvfb did not start";
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
        return {};
    }
    const std::string display = ":" + number;
    ::setenv("DISPLAY", display.c_str(), 1);
    return display;
}

} // namespace bench
