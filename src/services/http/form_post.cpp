/*
 * Joins name and value pairs into one URL-encoded body and posts it through SendWebRequest with no
 * address check.
 */
#include "services/http/form_post.h"

#include <QByteArrayList>

#include "services/http/web_request.h"

namespace services {
namespace {

constexpr qint64 kLargestReplyBytes = 1 << 20;

// Escaping each part keeps a "&" or "=" inside it from splitting the form: name "a" with value
// "b&c" gives "a=b%26c".
QByteArray Encoded(const FormFields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        pairs << QByteArray::fromStdString(name).toPercentEncoding() + '=' +
                     QByteArray::fromStdString(value).toPercentEncoding();
    }
    return pairs.join('&');
}

}  // namespace

void PostForm(std::string_view url, const FormFields& fields, base::Callback<const HttpReply&> done)
{
    SendWebRequest(url, Encoded(fields), kLargestReplyBytes, std::move(done));
}

}  // namespace services
