#pragma once

#include <memory>
#include <string>

#include "base/result.h"

namespace server {

struct Mail {
    std::string to;
    std::string subject;
    std::string text;
};

/// Sends mail. It is called from several threads at once and may block.
class Mailer {
public:
    virtual ~Mailer() = default;

    virtual base::Result<> Send(const Mail& mail) = 0;
};

struct SmtpSettings {
    std::string url;  ///< "smtps://host" or "smtp://host:587".
    std::string from;
    std::string user;
    std::string password;
};

/// Insists on TLS with a trusted certificate unless the mail server is on this machine.
std::unique_ptr<Mailer> MakeSmtpMailer(SmtpSettings settings);

}  // namespace server
