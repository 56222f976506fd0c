#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace support {

/// The holeshot-server program, by default on a free port. It is killed with this object, or with
/// this thread.
class ServerProcess {
public:
    /// Returns when it has printed its first line or ended.
    explicit ServerProcess(std::vector<std::string> arguments, int port = 0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Throws if it is not listening.
    std::string URL() const;
    /// Sends the signal, unless it is 0, and waits. Returns the exit code, or -1 for a killed one.
    int End(int signal = 0);
    /// What it wrote to standard output and standard error; complete after End.
    const std::string& Output() const { return output; }

private:
    bool ReadLine();

    pid_t process = 0;
    std::FILE* pipe = nullptr;
    std::string output;
};

}  // namespace support
