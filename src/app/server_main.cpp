/*
 * Runs the game's server, or changes one account's right in its database and exits. The parser
 * writes into one Options, whose values stay in the units of the command line until Serve turns
 * them into bytes and durations. Without a subcommand Serve runs until SIGTERM or SIGINT; with
 * grant or revoke, ChangeRight works on the database directly, without listening. Failures travel
 * as exceptions to main, which prints them and returns 1.
 */
#include <malloc.h>

#include <csignal>
#include <thread>
#include <tuple>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "base/log.h"
#include "server/security/hash_key.h"
#include "server/security/trusted_proxies.h"
#include "server/server.h"
#include "server/transport/open_files.h"

namespace {

constexpr int kDefaultPort = 8402;
constexpr int kMaxDefaultThreads = 8;

// Options that the server's settings hold in the same unit are parsed straight into them. The
// others wait here until Serve converts them, so a change to one of those has no effect after
// Serve has copied it.
struct Options {
    server::Settings settings{.listen = {.port = kDefaultPort}, .database = "holeshot-server.db"};
    server::SmtpSettings smtp;
    std::filesystem::path hashKeyFile;
    int sessionDays = 30;
    bool isVerbose = false;
    /// The network's budgets, in MiB and seconds.
    struct {
        // Serve shifts these left by 20 bits: 64 becomes 67,108,864 bytes.
        std::size_t bodyMiBPerAddress = 64, bodyMiB = 512, unsentMiBPerAddress = 64,
                    unsentMiB = 512;
        int headerSeconds = 10;
    } budgets;
    /// What one network address or account may take, in MB.
    struct {
        // The defaults come from the server's own limits, so they are stated in one place. A
        // megabyte here is 2^20 bytes, and the shift drops any part of one; Serve shifts the
        // number back.
        int newAccountsPerAddress = server::AccountLimits{}.newAccountBytesPerAddress >> 20;
        int readsByAccount = server::ReadLimits{}.bytesPerMinuteByAccount >> 20;
        int readsByAddress = server::ReadLimits{}.bytesPerMinuteByAddress >> 20;
    } megabytes;

    // Filled by either subcommand, which can share them because at most one may be given.
    std::string right;
    std::string account;
};

// Binds each option to a field of `options`, which the parser keeps by reference. So `options`
// must stay in place until parsing is done.
void DeclareOptions(CLI::App& commandLine, Options& options)
{
    server::Settings& settings = options.settings;
    server::ListenSettings& listen = settings.listen;
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // 2. Then there are 2 workers and 1 network thread; 16 cores give 8 and 4. The lower bound
    // also keeps half of it from being 0.
    const int cores = std::clamp<int>(std::thread::hardware_concurrency(), 2, kMaxDefaultThreads);
    settings.workers = cores;
    listen.threads = cores / 2;

    // Applies to options added from here on: help shows the value a field holds when its option is
    // declared. That is why the thread counts are set above.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--database", settings.database, "SQLite file or postgresql:// address")
        ->envname("HOLESHOT_DATABASE");
    commandLine.add_option("--content", settings.content,
                           "Folder to use in place of content/server");
    commandLine.add_option("--listen", listen.address, "Address to listen on; 0.0.0.0 for all");
    commandLine.add_option("--port", listen.port, "Port to listen on; 0 for any free one")
        ->check(CLI::Range(0, 65535));
    auto* certificate = commandLine.add_option("--certificate", listen.certificate,
                                               "PEM certificate chain, for TLS");
    auto* key = commandLine.add_option("--key", listen.privateKey, "The certificate's PEM key");
    // Each needs the other, so giving only one of the two is refused while parsing.
    certificate->needs(key);
    key->needs(certificate);
    commandLine.add_flag("--behind-proxy", listen.behindProxy,
                         "Believe X-Forwarded-For from a proxy on this machine");
    // Each use of the option takes one value, and take_all keeps the values of all uses instead of
    // complaining about a repeat.
    commandLine
        .add_option("--trusted-proxy", listen.trustedProxies,
                    "Believe X-Forwarded-For from this ADDRESS[/PREFIX]; may be given again")
        ->expected(1)
        ->take_all()
        ->check([](const std::string& network) {
            try {
                // Built only for its parsing and dropped at once. A network it cannot read makes
                // it throw, and the message becomes the validator's; an empty string means
                // accepted.
                server::TrustedProxies({network});
                return std::string();
            } catch (const std::invalid_argument& error) {
                return std::string(error.what());
            }
        });
    commandLine.add_option("--hash-key", options.hashKeyFile,
                           "Key file for hashing network addresses, made if missing; by default "
                           "beside a SQLite database");
    commandLine.add_flag("--new-hash-key", settings.accounts.replacesHashKey,
                         "Take a hash key other than the database's; forgets every proven "
                         "network, device proof and count of sign-in tries");
    commandLine.add_option("--threads", listen.threads, "Threads for the network")
        ->check(CLI::PositiveNumber);
    commandLine
        .add_option("--workers", settings.workers,
                    "Threads for each of reading, writing and signing in")
        ->check(CLI::PositiveNumber);
    commandLine
        .add_option("--connections-per-address", listen.connectionsPerAddress,
                    "Open connections from one network address")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--connections", listen.connections,
                           "Open connections in all; 0 for the open-file limit less 256");
    commandLine
        .add_option("--header-seconds", options.budgets.headerSeconds,
                    "How long a request's header may take to come")
        ->check(CLI::Range(1, 600));
    // The upper end is 2^20 MiB, which is 2^40 bytes after the shift in Serve and so fits a 64-bit
    // size_t.
    const auto mebibytes = CLI::Range(std::size_t{1}, std::size_t{1} << 20);
    // The tuples must all have one type for the list to be deduced, so each value here is a
    // pointer to std::size_t. The pointers lead into `options`, which outlives the loop.
    for (const auto& [name, value, purpose] :
         {std::tuple{"--body-mb-per-address", &options.budgets.bodyMiBPerAddress,
                     "MiB of request bodies held for one network address"},
          std::tuple{"--body-mb", &options.budgets.bodyMiB, "MiB of request bodies held in all"},
          std::tuple{"--unsent-mb-per-address", &options.budgets.unsentMiBPerAddress,
                     "MiB of replies waiting for one network address to read them"},
          std::tuple{"--unsent-mb", &options.budgets.unsentMiB,
                     "MiB of replies waiting to be read in all"}}) {
        commandLine.add_option(name, *value, purpose)->check(mebibytes);
    }
    commandLine.add_option("--session-days", options.sessionDays, "How long a sign-in lasts")
        ->check(CLI::Range(1, 3650));
    commandLine
        .add_option("--chat-messages-per-minute", settings.chatMessagesPerMinute,
                    "How many chat messages a player may send in a minute")
        ->check(CLI::Range(1, 600));
    commandLine
        .add_option("--room-seats-per-address", settings.rooms.seatsPerAddress,
                    "How many seats in rooms the players of one network address may hold")
        ->check(CLI::PositiveNumber);
    commandLine.add_flag("--verbose", options.isVerbose, "Log every call");

    // The same pattern for int values; the first is a plain count, the other three are megabytes.
    for (const auto& [name, value, purpose] :
         {std::tuple{"--new-accounts-per-hour", &settings.accounts.limits.newAccountsPerHour,
                     "Accounts by device or custom id that one network address may make in an "
                     "hour"},
          std::tuple{"--new-accounts-mb-per-address", &options.megabytes.newAccountsPerAddress,
                     "Data that the accounts made from one network address may hold together"},
          std::tuple{"--account-reads-mb-per-minute", &options.megabytes.readsByAccount,
                     "Stored data that one account may read in a minute"},
          std::tuple{"--address-reads-mb-per-minute", &options.megabytes.readsByAddress,
                     "Stored data that one network address may read in a minute"}}) {
        commandLine.add_option(name, *value, purpose)->check(CLI::Range(1, 1'000'000));
    }

    // The returned options are kept so that --smtp can require them: mail needs a sender, and its
    // links need an address.
    auto* publicURL = commandLine.add_option("--public-url", settings.accounts.publicURL,
                                             "Where players reach this server; for links in mail");
    auto* from =
        commandLine.add_option("--mail-from", options.smtp.from, "Sender of recovery mail");
    commandLine.add_option("--smtp", options.smtp.url, "smtps://host or smtp://host:port")
        ->needs(from, publicURL);
    commandLine.add_option("--smtp-user", options.smtp.user,
                           "Its password is taken from HOLESHOT_SMTP_PASSWORD");

    // With fallthrough, a server option may also follow the subcommand, as in "grant operator ID
    // --database FILE".
    for (const auto& [name, purpose] : {std::pair{"grant", "Give an account a right"},
                                        std::pair{"revoke", "Take a right away"}}) {
        CLI::App* command = commandLine.add_subcommand(name, purpose)->fallthrough();
        command->add_option("right", options.right)
            ->required()
            ->check(CLI::IsMember({"operator", "moderator"}));
        command->add_option("account", options.account, "Player id or mail address")->required();
    }
    // No subcommand at all means to serve.
    commandLine.require_subcommand(0, 1);
}

/// Every process of one PostgreSQL database needs the same key, so there its file is given. None
/// for a database in memory: nothing that it hashes outlives the process.
std::filesystem::path HashKeyFile(const Options& options)
{
    // A file that was given wins, even for a database in memory.
    if (!options.hashKeyFile.empty()) return options.hashKeyFile;
    const std::string& database = options.settings.database;
    // The empty path tells Serve to make a fresh key.
    if (database == server::kInMemoryDatabase) return {};
    if (server::IsPostgresAddress(database))
        throw std::runtime_error(
            "a PostgreSQL database needs --hash-key, the same for all its servers");
    // Reached only for a SQLite file, as the address of a PostgreSQL database is no path to derive
    // from: "holeshot-server.db" gives "holeshot-server.key".
    return std::filesystem::path(database).replace_extension(".key");
}

// Takes its options by value, as it changes them. A refusal by the backend is thrown, so that main
// reports it and returns 1.
int ChangeRight(Options options, bool isGranted)
{
    // Whatever is not "operator" counts as moderator, which relies on the parser having let
    // through only these two words.
    const auto right =
        options.right == "operator" ? server::Right::Operator : server::Right::Moderator;
    // Rights hash nothing, so they need no key file.
    options.settings.accounts.hashKey.clear();
    const auto changed =
        server::Backend(options.settings).SetRight(options.account, right, isGranted);
    if (!changed) throw std::runtime_error(changed.Error());
    fmt::print("{} {} the {} right\n", options.account, isGranted ? "now has" : "no longer has",
               options.right);
    return 0;
}

/// Otherwise the working memory of nearly every reply goes back to the system and is fetched anew.
void KeepFreedMemory()
{
    // Up to 16 MiB of free memory may stay at the top of the heap before it is given back.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    // Blocks below 1 MiB come from the heap, not from mappings of their own that are undone when
    // freed. Setting the thresholds also stops glibc from adjusting them by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

// Completes the settings first, since the server is constructed from them, then serves until a
// signal comes. The server is a local, so it is destroyed on return, also when Open throws.
int Serve(Options options)
{
    server::AccountSettings& accounts = options.settings.accounts;
    accounts.sessionLifetime = std::chrono::days(options.sessionDays);
    server::ListenSettings& listen = options.settings.listen;
    constexpr int kMiBShift = 20;  // From MiB to bytes.
    listen.headerTimeout = std::chrono::seconds(options.budgets.headerSeconds);
    listen.bodyBytesPerAddress = options.budgets.bodyMiBPerAddress << kMiBShift;
    listen.bodyBytes = options.budgets.bodyMiB << kMiBShift;
    listen.unsentBytesPerAddress = options.budgets.unsentMiBPerAddress << kMiBShift;
    listen.unsentBytes = options.budgets.unsentMiB << kMiBShift;
    // A public URL ending in "//" loses both slashes. An empty one ends the loop at once.
    while (accounts.publicURL.ends_with('/')) {
        accounts.publicURL.pop_back();
    }
    // Read from the environment, which keeps the password out of the process's argument list. It
    // has to be in place before the mailer is made from these settings.
    if (const char* password = std::getenv("HOLESHOT_SMTP_PASSWORD"))
        options.smtp.password = password;
    if (!options.smtp.url.empty()) accounts.mailer = server::MakeSmtpMailer(options.smtp);
    const std::filesystem::path keyFile = HashKeyFile(options);
    // A key that is not kept in a file differs at each start.
    accounts.hashKey = keyFile.empty() ? server::NewHashKey() : server::KeptHashKey(keyFile);
    accounts.hashKeyFile = keyFile.string();
    constexpr int kMegabyteShift = 20;
    // Widened before the shift, because the largest allowed value, 1,000,000, comes to about 10^12
    // bytes and would overflow an int.
    accounts.limits.newAccountBytesPerAddress =
        std::int64_t{options.megabytes.newAccountsPerAddress} << kMegabyteShift;
    accounts.limits.reads = {std::int64_t{options.megabytes.readsByAccount} << kMegabyteShift,
                             std::int64_t{options.megabytes.readsByAddress} << kMegabyteShift};
    if (options.isVerbose) base::log::SetLevel(base::log::Level::Debug);
    server::AllowManyConnections();
    KeepFreedMemory();

    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    server::Server server(options.settings);
    server.Open();
    fmt::print("Listening on {}\n", server.URL());
    // Output to a pipe or file is buffered in full, and this thread is about to wait, so without
    // the flush a program waiting for this line might not see it.
    std::fflush(stdout);

    int signal = 0;
    // Sleeps here while other threads do the serving. sigwait takes the pending signal itself, so
    // no handler runs and the shutdown is ordinary code.
    sigwait(&stopSignals, &signal);
    base::log::Info("stopping");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("The backend and room service of Holeshot.", "holeshot-server");
    commandLine.set_version_flag("--version", "Holeshot server " HOLESHOT_VERSION);
    DeclareOptions(commandLine, options);

    try {
        commandLine.parse(argc, argv);
        if (commandLine.get_subcommands().empty()) return Serve(std::move(options));
        // The parser has its own record of the subcommand, so asking it is fine although `options`
        // is being moved.
        return ChangeRight(std::move(options), commandLine.got_subcommand("grant"));
    } catch (const CLI::Success& request) {
        // Help and version requests end here. CLI::Success derives from std::exception, so this
        // handler has to come first.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot-server: {}\n", error.what());
        return 1;
    }
}
