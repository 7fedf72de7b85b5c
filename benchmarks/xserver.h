#pragma once
// An X server for the benchmarks that measure what a user of an X desktop
// sees: the one DISPLAY names, or else a private Xvfb (1920 x 1080, 24-bit
// colour) started for the run when Xvfb is installed, and stopped with it.

#include <string>
#include <sys/types.h>

namespace bench {

class XServer
{
public:
    XServer() = default;
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    ~XServer();

    // The display to use (":0", ":5"): DISPLAY's, or a private Xvfb's.
    // Empty when there is none; `why` then says what is missing.
    std::string start(std::string &why);
    bool isPrivate() const { return m_pid > 0; }

private:
    pid_t m_pid = 0;
};

} // namespace bench
