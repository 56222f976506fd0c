#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "server/settings.h"

namespace support {

/// A server in a process of its own, killed with this object or with this thread.
class ServerProcess {
public:
    /// The holeshot-server program, by default this build's and on a free port. Returns when it has
    /// said where it listens or has ended.
    explicit ServerProcess(std::vector<std::string> arguments, int port = 0,
                           std::string program = {});
    /// The server in a forked copy of this process, which must have a single thread. It keeps
    /// what this process has, the base::ManualClock that stands in for the system's among it.
    /// Returns when it listens or has failed.
    explicit ServerProcess(server::Settings settings);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t Pid() const { return process; }
    /// Throws if it is not listening.
    std::string URL() const;
    /// Sends the signal, unless it is 0, and waits. Returns the exit code, or -1 for a killed one.
    int End(int signal = 0);
    /// What it wrote to standard output and standard error; complete after End.
    const std::string& Output() const { return output; }

private:
    /// Runs the body in a child whose output this reads, and reads it up to the line that says
    /// where it listens.
    void Launch(const std::function<void()>& body);
    bool ReadLine();

    pid_t process = 0;
    std::FILE* pipe = nullptr;
    std::string output;
};

}  // namespace support
