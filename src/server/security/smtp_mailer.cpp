/*
 * Sends plain-text mail over SMTP with libcurl. Each Send makes its own curl handle, composes the
 * whole message in memory and lets curl draw it through TakeNextBytes, so calls on several threads
 * share only the settings, which are not changed after construction. A failed transfer comes back
 * as a base::Failure with curl's description.
 */
#include <algorithm>
#include <array>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/clock.h"
#include "base/text.h"
#include "server/security/mailer.h"

namespace server {
namespace {

// Covers the whole transfer, connecting included, and so bounds how long Send blocks its thread.
constexpr long kTimeoutSeconds = 10;

bool IsOnThisMachine(const std::string& url)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// The date for the mail's header, such as "5 Mar 2024 07:08:09 +0000". The offset is fixed, so the
// time passed in must be UTC. Month names come from the table, in English whatever the locale;
// months count from 1, so March reads index 2.
std::string MailDate(base::DateTime utc)
{
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const base::CalendarDate date = utc.Calendar();
    return fmt::format("{} {} {} +0000", date.day, kMonths[date.month - 1],
                       utc.Format("yyyy HH:mm:ss"));
}

// Curl calls this until it returns 0, which ends the message. With 10 bytes left and room for 4,
// the calls return 4, 4, 2 and 0.
std::size_t TakeNextBytes(char* buffer, std::size_t size, std::size_t count, void* source)
{
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t taken = rest.copy(buffer, size * count);
    rest.remove_prefix(taken);
    return taken;
}

class SmtpMailer : public Mailer {
public:
    explicit SmtpMailer(SmtpSettings smtp) : settings(std::move(smtp)) {}

    base::Result<> Send(const Mail& mail) override
    {
        const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
        const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
            curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
        if (!handle || !recipients) return base::Failure{"out of memory"};
        const std::string message = Compose(mail);
        // A view into message that TakeNextBytes shortens; both must live until curl_easy_perform
        // returns.
        std::string_view unsent = message;

        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
        // A URL of any other scheme makes the transfer fail.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        if (IsOnThisMachine(settings.url)) {
            // An empty proxy also overrides one set in the environment, so a local server is
            // reached directly.
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
        } else {
            // With CURLUSESSL_ALL the transfer fails, rather than going on in plain text, when the
            // server offers no TLS.
            curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        }
        // Without a user no login is set up.
        if (!settings.user.empty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings.from.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, TakeNextBytes);
        curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps curl from using signals for its timeouts, which is unsafe with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

        const CURLcode outcome = curl_easy_perform(curl);
        if (outcome != CURLE_OK) return base::Failure{curl_easy_strerror(outcome)};
        return {};
    }

private:
    std::string Compose(const Mail& mail) const
    {
        const std::string message = fmt::format(
            "Date: {}\nFrom: {}\nTo: {}\nSubject: {}\nMIME-Version: 1.0\n"
            "Content-Type: text/plain; charset=utf-8\n\n{}",
            MailDate(base::UtcNow()), settings.from, mail.to, mail.subject, mail.text);
        // SMTP ends lines with CRLF, so the headers and the text are built with plain line feeds
        // and turned together. The empty line between them ends the headers.
        return base::ReplaceAll(message, "\n", "\r\n");
    }

    SmtpSettings settings;
};

}  // namespace

std::unique_ptr<Mailer> MakeSmtpMailer(SmtpSettings settings)
{
    return std::make_unique<SmtpMailer>(std::move(settings));
}

}  // namespace server
