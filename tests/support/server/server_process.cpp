/*
 * Runs a server in a forked child, either by executing a program or by calling the server code
 * directly, and collects its output through a pipe. Launch returns once the greeting appears or
 * the output ends, so a failed start shows up in URL, which throws with the text so far.
 */
#include "support/server/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "server/server.h"

namespace support {
namespace {

constexpr std::string_view kGreeting = "Listening on ";

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, int port, std::string program)
{
    if (program.empty()) program = SERVER_PROGRAM;
    arguments.insert(arguments.begin(), {std::move(program), "--port", std::to_string(port)});
    std::vector<char*> words;
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    // execv needs a null at the end. The words point into `arguments`, which must not change after
    // this.
    words.push_back(nullptr);
    Launch([&] { execv(words[0], words.data()); });
}

ServerProcess::ServerProcess(server::Settings settings)
{
    Launch([&] {
        std::signal(SIGPIPE, SIG_IGN);
        try {
            server::Server server(std::move(settings));
            server.Open();
            fmt::print("{}{}\n", kGreeting, server.URL());
            // Output to a pipe is buffered in blocks, so without the flush Launch would keep
            // waiting for the greeting.
            std::fflush(stdout);
            for (;;) {
                pause();
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
    });
}

ServerProcess::~ServerProcess()
{
    if (process != 0) End(SIGKILL);
    std::fclose(pipe);
}

std::string ServerProcess::URL() const
{
    const std::size_t line =
        output.starts_with(kGreeting) ? 0 : output.find(fmt::format("\n{}", kGreeting));
    if (line == std::string::npos) throw std::runtime_error("the server did not start: " + output);
    // For "ready\nListening on X\n" the newline is at 5, so the URL starts at 5 + 1 + 13 = 19.
    const std::size_t start = (line == 0 ? 0 : line + 1) + kGreeting.size();
    return output.substr(start, output.find('\n', start) - start);
}

int ServerProcess::End(int signal)
{
    if (process == 0) throw std::logic_error("the server has already ended");
    kill(process, signal);
    // Reading to the end before waiting keeps the last output and stops the child from blocking on
    // a full pipe.
    while (ReadLine()) {
    }
    int status = 0;
    // Clearing `process` keeps the destructor from signalling an id that the system may have
    // reused.
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::Launch(const std::function<void()>& body)
{
    int ends[2];
    // What the child would otherwise write again from its copy of the buffers.
    std::fflush(nullptr);
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw std::runtime_error("cannot start the server");
    if (process == 0) {
        // The kernel kills the child if its parent dies first, so no server is left behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // Closes the inherited descriptors, among them the pipe's original ends; the copies on
        // stdout and stderr remain.
        close_range(3, ~0U, 0);
        body();
        // Reached when `body` returns, as after a failed execv. _exit skips the exit handlers
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, ReadLine would never see the end of the output.
    close(ends[1]);
    pipe = fdopen(ends[0], "r");
    // The lines that it logs as it starts come before the greeting.
    for (std::size_t start = 0; ReadLine() && !output.substr(start).starts_with(kGreeting);
         start = output.size()) {
    }
}

bool ServerProcess::ReadLine()
{
    // A line over 1023 characters arrives in several calls, but `output` still joins it up.
    char line[1024];
    if (!std::fgets(line, sizeof line, pipe)) return false;
    output += line;
    return true;
}

}  // namespace support
