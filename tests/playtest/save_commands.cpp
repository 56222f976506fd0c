// Commands that read and edit the stored save, its cloud copy and the preferences, not the game's
// memory.

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/storage/storage.h"
#include "menu/model/account.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// A place in the save, such as "Profile/inventory/gasTickets/0". In a map, "*" is the last entry
/// and "@name" the entry whose key is in the field `name` beside the map. A final "#" counts.
class SavedValue {
public:
    explicit SavedValue(const std::string& path) : steps(base::Split(path, '/'))
    {
        engine::LocalSave().Read(steps.at(0), [this](std::string_view text) {
            section = Json::parse(text);
            return true;
        });
    }

    SavedValue(const std::string& path, const menu::CloudCopy& copy) : steps(base::Split(path, '/'))
    {
        const auto entry = copy.find(steps.at(0));
        if (entry != copy.end()) section = Json::parse(entry->second);
    }

    /// Null where there is nothing.
    Json Read()
    {
        if (steps.back() != "#") return At(steps.size());
        return At(steps.size() - 1).size();
    }

    void Write(Json value)
    {
        Json& place = At(steps.size());
        // Dates are stored as texts of digits.
        place = place.is_string() && value.is_number() ? Json(value.dump()) : std::move(value);
        engine::LocalSave().Write(steps[0], section.dump());
    }

private:
    Json& At(std::size_t depth)
    {
        Json* holder = &section;
        Json* value = &section;
        for (std::size_t i = 1; i < depth; ++i) {
            Json& next = Step(*value, *holder, steps[i]);
            holder = std::exchange(value, &next);
        }
        return *value;
    }

    static Json& Step(Json& value, Json& holder, const std::string& step)
    {
        if (step == "*" && !value.empty()) return value.back();
        if (step.starts_with('@')) return value[holder.at(step.substr(1)).get<std::string>()];
        return value.is_array() ? value[base::ParseNumber<std::size_t>(step).value()] : value[step];
    }

    std::vector<std::string> steps;
    Json section;
};

/// A JSON value, any other word as a text, or numbers joined by "+" and "-".
Json Evaluate(const Arguments& words, std::size_t first)
{
    if (words.Count() == first + 1) {
        const Json value = Json::parse(words.Text(first), nullptr, false);
        return value.is_discarded() ? Json(words.Text(first)) : value;
    }
    double sum = words.Number(first);
    for (std::size_t i = first + 1; i < words.Count(); i += 2) {
        sum += (words.Text(i) == "-" ? -1 : 1) * words.Number(i + 1);
    }
    return sum;
}

bool Holds(const Json& actual, const std::string& relation, const Json& expected)
{
    constexpr double kTolerance = 1e-3;
    if (!actual.is_number() || !expected.is_number()) {
        // Dates are stored as texts of digits.
        const bool same = actual == expected || actual == Json(expected.dump());
        return !(actual.is_null() && !expected.is_null()) && relation == (same ? "==" : "!=");
    }
    const double excess = actual.get<double>() - expected.get<double>();
    if (std::abs(excess) < kTolerance)
        return relation == "==" || relation == "<=" || relation == ">=";
    return relation == "!=" || relation.starts_with(excess < 0 ? '<' : '>');
}

const Command givenSaved("given saved", "PATH VALUE", [](Play&, const Arguments& words) {
    SavedValue(words.Text(0)).Write(Evaluate(words, 1));
});

const Command givenPreference("given preference", "KEY VALUE", [](Play&, const Arguments& words) {
    const auto number = base::ParseNumber<int>(words.Text(1));
    number ? engine::Prefs().SetInt(words.Text(0), *number)
           : engine::Prefs().SetString(words.Text(0), words.Text(1));
});

const Command remember("remember", "NAME PATH", [](Play& play, const Arguments& words) {
    const Json value = SavedValue(words.Text(1)).Read();
    if (value.is_null()) throw std::invalid_argument("nothing is saved there");
    play.remembered[words.Text(0)] = value.is_string() ? value.get<std::string>() : value.dump();
});

const Command expectSaved(
    "expect saved", "PATH ==|!=|<|<=|>|>= VALUE", [](Play& play, const Arguments& words) {
        const Json expected = Evaluate(words, 2);
        const auto read = [&] { return SavedValue(words.Text(0)).Read(); };
        try {
            play.driver.RunUntil(
                "the save", [&] { return Holds(read(), words.Text(1), expected); }, 2);
        } catch (const support::PlayError&) {
            throw support::PlayError(fmt::format("{} is not {} {}", read().dump().substr(0, 300),
                                                 words.Text(1), expected.dump().substr(0, 300)));
        }
    });

const Command givenFullDisk("given full disk", "", [](Play&, const Arguments&) {
    // The next write of the save meets a device that is always full; its draft is then removed.
    std::filesystem::create_symlink("/dev/full",
                                    engine::Storage::Current().Folder() / "save.json.new");
});

menu::CloudCopy FetchCloudCopy(support::Driver& driver)
{
    driver.RunUntil("the sign-in", menu::Account::SignedIn);
    // An upload that is under way comes first.
    driver.RunFrames();
    base::Owner request;
    std::optional<menu::CloudCopy> copy;
    menu::Account::SignedIn()->GetAllPlayerData({&request, [&](auto reply) { copy = reply; }});
    driver.RunUntil("the cloud copy", [&] { return copy.has_value(); });
    return *copy;
}

const Command expectCloud(
    "expect cloud", "PATH ==|!=|<|<=|>|>= VALUE", [](Play& play, const Arguments& words) {
        const Json actual = SavedValue(words.Text(0), FetchCloudCopy(play.driver)).Read();
        if (Holds(actual, words.Text(1), Evaluate(words, 2))) return;
        throw support::PlayError("the cloud has " + actual.dump().substr(0, 300));
    });

}  // namespace
}  // namespace playtest
