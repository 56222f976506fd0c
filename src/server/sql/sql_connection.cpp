#include "server/sql/sql_connection.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <sqlite3.h>

#include "server/sql/database.h"

namespace server {
namespace {

/// How long a SQLite connection waits for another's lock.
constexpr int kSqliteWaitSeconds = 10;

/// Buffers above this size are not kept from one run of a statement to the next.
constexpr std::size_t kLargestKeptBytes = 16 << 10;

/// Where SOCI finds an argument or puts a column.
struct Slot {
    std::string text;
    long long number = 0;
    soci::indicator state = soci::i_ok;
};

struct Prepared {
    explicit Prepared(soci::session& session) : statement(session) {}

    std::vector<std::size_t> argumentOfInput;
    std::deque<Slot> inputs;
    std::deque<Slot> outputs;
    soci::statement statement;
};

/// The connection under a PostgreSQL session. The library keeps the backend's type information to
/// itself, so the undefined-behaviour sanitizer, which checks such a cast against it, leaves this
/// one alone.
__attribute__((no_sanitize("vptr"))) PGconn* ConnectionOf(soci::session& session)
{
    return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
}

/// SOCI binds by position, so each use of a $N becomes a placeholder of its own.
std::string NumberPlaceholders(std::string_view text, std::vector<std::size_t>& arguments)
{
    std::string result;
    for (auto mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
        const auto end = std::min(text.find_first_not_of("0123456789", mark + 1), text.size());
        arguments.push_back(
            base::ParseNumber<std::size_t>(text.substr(mark + 1, end - mark - 1)).value() - 1);
        result += fmt::format("{}:p{}", text.substr(0, mark), arguments.size());
        text.remove_prefix(end);
    }
    return result.append(text);
}

/// SOCI's own text lists the arguments, and PostgreSQL's later lines quote rows.
std::string Summary(const soci::soci_error& error)
{
    const std::string message = error.get_error_message();
    return message.substr(0, message.find('\n'));
}

bool IsConflict(const soci::soci_error& error)
{
    const auto* postgres = dynamic_cast<const soci::postgresql_soci_error*>(&error);
    if (!postgres) return false;
    const std::string state = postgres->sqlstate();
    return state == "40001" || state == "40P01" || state == "23505";  // Order, deadlock, duplicate.
}

[[noreturn]] void Rethrow(const soci::soci_error& error, std::string_view statement)
{
    const std::string message = fmt::format("{} in: {}", Summary(error), statement);
    if (IsConflict(error)) throw SqlConflict(message);
    throw std::runtime_error(message);
}

class SociConnection final : public SqlConnection {
public:
    explicit SociConnection(const std::string& address) : isPostgres(IsPostgresAddress(address))
    {
        isPostgres ? OpenPostgres(address) : OpenSqlite(address);
    }

    bool IsPostgres() const override { return isPostgres; }

    void Begin(bool writes) override
    {
        failed.clear();  // No transaction is open, so none of them is in use.
        if (isPostgres) {
            writes ? Run("BEGIN ISOLATION LEVEL SERIALIZABLE")
                   : Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        } else {
            writes ? Run("BEGIN IMMEDIATE") : Run("BEGIN");
        }
    }

    void Commit() override { Run("COMMIT"); }

    bool RollBack() noexcept override
    {
        try {
            session.rollback();
            failed.clear();
            return true;
        } catch (const std::exception&) {
            return !isPostgres;  // SQLite complains when it has already rolled back by itself.
        }
    }

    void RunOnce(const std::string& text) override
    {
        try {
            session << text;
        } catch (const soci::soci_error& error) {
            Rethrow(error, text);
        }
    }

private:
    void OpenPostgres(const std::string& address)
    {
        // Checked apart, because libpq's complaint about an address quotes it, password and all.
        PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
        if (!options) throw std::runtime_error("the database's address is malformed");
        PQconninfoFree(options);

        session.open(*soci::factory_postgresql(), address);
        PQsetNoticeProcessor(
            ConnectionOf(session), [](void*, const char*) {}, nullptr);
        RunOnce("SET client_encoding = 'UTF8'");
        // Scanning a whole table, however small, would conflict with every writer of it.
        RunOnce("SET enable_seqscan = off");
        // The statements are so simple that planning each run anew would cost more than the run.
        RunOnce("SET plan_cache_mode = force_generic_plan");
        RunOnce("SET jit = off");
    }

    void OpenSqlite(const std::string& file)
    {
        if (file.find('"') != file.npos)
            throw std::runtime_error("the database's name holds a quote");
        if (file != kInMemoryDatabase) {
            // Made here so that only its owner can read it; SQLite's side files take after it.
            const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (made >= 0) close(made);
        }
        session.open(*soci::factory_sqlite3(),
                     fmt::format("db=\"{}\" timeout={}", file, kSqliteWaitSeconds));
        TurnOnWriteAheadLog();
        RunOnce("PRAGMA synchronous = FULL");
        RunOnce("PRAGMA foreign_keys = ON");
    }

    /// Two servers that open a new database at once both ask for the log, and SQLite may refuse
    /// one at once, without waiting, rather than risk a deadlock; that one asks again.
    void TurnOnWriteAheadLog()
    {
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::seconds(kSqliteWaitSeconds);
        for (;;) {
            try {
                session << "PRAGMA journal_mode = WAL";
                return;
            } catch (const soci::sqlite3_soci_error& error) {
                const int code = error.result() & 0xFF;
                const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
                if (!busy || std::chrono::steady_clock::now() > giveUp) {
                    Rethrow(error, "PRAGMA journal_mode = WAL");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }

    int Execute(Statement statement, std::initializer_list<SqlArgument> arguments,
                std::size_t columns, const std::function<void(Cells)>& onRow) override
    {
        try {
            auto& known = statements[statement.text];
            if (!known) known = Prepare(statement, arguments, columns);
            Bind(*known, arguments);
            const int changed = Fetch(*known, onRow);
            for (Slot& input : known->inputs) {
                if (input.text.size() > kLargestKeptBytes) std::string().swap(input.text);
            }
            return changed;
        } catch (const soci::soci_error& error) {
            Retire(statement);
            Rethrow(error, statement.text);
        }
    }

    /// The library frees the buffers of a statement's arguments only after a run that succeeds,
    /// and the next run takes new ones, so a statement that failed is prepared anew. The old one
    /// goes once the transaction has ended, since PostgreSQL lets it go only then.
    void Retire(Statement statement)
    {
        const auto found = statements.find(statement.text);
        if (found == statements.end()) return;
        failed.push_back(std::move(found->second));
        statements.erase(found);
    }

    std::unique_ptr<Prepared> Prepare(Statement statement, std::span<const SqlArgument> arguments,
                                      std::size_t columns)
    {
        auto prepared = std::make_unique<Prepared>(session);
        const std::string text = NumberPlaceholders(statement.text, prepared->argumentOfInput);
        for (const std::size_t index : prepared->argumentOfInput) {
            if (index >= arguments.size()) throw soci::soci_error("an argument is missing");
            Slot& input = prepared->inputs.emplace_back();
            arguments[index].isText
                ? prepared->statement.exchange(soci::use(input.text, input.state))
                : prepared->statement.exchange(soci::use(input.number, input.state));
        }
        while (prepared->outputs.size() < columns) {
            Slot& output = prepared->outputs.emplace_back();
            prepared->statement.exchange(soci::into(output.text, output.state));
        }
        prepared->statement.alloc();
        prepared->statement.prepare(text);
        prepared->statement.define_and_bind();
        return prepared;
    }

    static void Bind(Prepared& prepared, std::span<const SqlArgument> arguments)
    {
        for (std::size_t i = 0; i < prepared.inputs.size(); ++i) {
            const SqlArgument& argument = arguments[prepared.argumentOfInput[i]];
            if (argument.text.find('\0') != argument.text.npos) throw UnstorableText();
            Slot& input = prepared.inputs[i];
            input.text = argument.text;
            input.number = argument.number;
            input.state = argument.isNull ? soci::i_null : soci::i_ok;
        }
    }

    static int Fetch(Prepared& prepared, const std::function<void(Cells)>& onRow)
    {
        bool hasRow = prepared.statement.execute(true);
        if (!onRow) return static_cast<int>(prepared.statement.get_affected_rows());

        std::vector<std::string*> cells;
        for (; hasRow; hasRow = prepared.statement.fetch()) {
            cells.clear();
            for (Slot& output : prepared.outputs) {
                cells.push_back(output.state == soci::i_null ? nullptr : &output.text);
            }
            onRow(cells);
        }
        return 0;
    }

    bool isPostgres;
    soci::session session;
    std::unordered_map<const char*, std::unique_ptr<Prepared>> statements;
    std::vector<std::unique_ptr<Prepared>> failed;
};

}  // namespace

std::unique_ptr<SqlConnection> SqlConnection::Open(const std::string& address)
{
    try {
        return std::make_unique<SociConnection>(address);
    } catch (const soci::soci_error& error) {
        throw std::runtime_error("cannot open the database: " +
                                 base::ReplaceAll(error.get_error_message(), "\n", " "));
    }
}

}  // namespace server
