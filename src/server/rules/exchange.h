#pragma once

#include <functional>
#include <string_view>

namespace server {

class Database;
struct AccountSettings;
class ReadBudgets;
struct Call;
struct Title;

/// Whom the `ProfileID` of a function's request may name. An empty one always means the caller.
enum class Subject {
    Self,
    SelfOrOperator,  ///< An operator may name anyone.
    Anyone,
    OperatorOnly,  ///< Only an operator may call at all, and may name anyone.
};

enum class Effect { Reads, Writes };

/// The id of the account whose session the call runs in.
std::string_view CallerOf(const Call& call);

/// One request on its way through the rules: who sent it, and the means to run transactions.
struct Exchange {
    using Work = std::function<void(const Call&)>;

    Database& database;
    const Title& title;
    const AccountSettings& accounts;
    std::string_view token;
    std::string_view peer;
    ReadBudgets& reads;  ///< For a ReadCharge.

    /// A transaction on nobody's behalf.
    void Transact(Effect effect, const Work& work) const;
    /// A transaction for the holder of the session, which it checks first, with the subject.
    void TransactAsCaller(Effect effect, const Work& work, Subject subject = Subject::Self,
                          std::string_view profileID = {}) const;
};

}  // namespace server
