/*
 * Holds one table from English text to the current language, read by Localize and by the
 * translator behind the layouts' `qsTr`. SetLanguage replaces the table as a whole and only then
 * has the layouts ask again, since they would otherwise get the old texts. Readers share the lock;
 * the swap takes it alone.
 */
#include "services/localization/localization.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "base/content.h"
#include "base/table.h"
#include "engine/scene/scenes.h"

namespace services {
namespace {

constexpr std::string_view kEnglish = "En";

// The table starts empty, which suits English: every lookup falls back to its key.
std::string currentLanguage(kEnglish);
std::map<std::string, std::string, std::less<>> translations;
/// The layouts are compiled on a thread of their own, which translates as it goes.
std::shared_mutex translationsLock;

void LoadTranslations(std::string_view language)
{
    // Filled without the lock, so readers wait only for the swap and not for the files.
    std::map<std::string, std::string, std::less<>> loaded;
    for (const auto& file :
         std::filesystem::directory_iterator(base::ContentFolder() / "data/text")) {
        if (file.path().extension() != ".csv") continue;
        for (const auto& row : base::LoadTable("data/text/" + file.path().filename().string())) {
            // If a text stands in several rows, the last one read wins, and the order of the files
            // is not fixed.
            if (row.Has(language)) loaded[row.Text(kEnglish)] = row.Text(language);
        }
    }
    const std::unique_lock lock(translationsLock);
    translations.swap(loaded);
}

/// Answers the layouts' `qsTr` from the same tables.
class TableTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // QTranslator counts as empty until a file is loaded, and none ever is here.
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override
    {
        const std::shared_lock lock(translationsLock);
        const auto found = translations.find(std::string_view(source));
        // A null string tells Qt that this translator has no answer, so the source text can be
        // shown.
        return found == translations.end() ? QString() : QString::fromStdString(found->second);
    }
};

void RetranslateLayouts()
{
    // The static makes this happen once, at the first change of language; later changes only swap
    // the table.
    [[maybe_unused]] static const bool installed =
        QCoreApplication::installTranslator(new TableTranslator(QCoreApplication::instance()));
    qmlEngine(engine::scenes::PersistentRoot().Native())->retranslate();
}

}  // namespace

void SetLanguage(std::string_view language)
{
    if (language == currentLanguage) return;
    currentLanguage = language;
    LoadTranslations(language);
    RetranslateLayouts();
}

std::string Localize(std::string_view key)
{
    const std::shared_lock lock(translationsLock);
    const auto found = translations.find(key);
    return found == translations.end() ? std::string(key) : found->second;
}

}  // namespace services
