#include "core/analytics/comunication_with_database.h"

#include "base/log.h"
#include "services/http/record_server.h"
#include "services/platform.h"

namespace core {
namespace {

std::string_view Describe(services::HttpOutcome outcome)
{
    switch (outcome) {
        case services::HttpOutcome::InProgress:
            return "Inregistrare in progres";
        case services::HttpOutcome::Success:
            return "Inregistrare cu succes";
        case services::HttpOutcome::ConnectionError:
            return "Problema la conexiune";
        case services::HttpOutcome::ProtocolError:
            return "Protocol error";
        case services::HttpOutcome::DataProcessingError:
            return "Data processing error";
    }
    return "Eroare necunoscuta";
}

void LogReply(const services::HttpReply& reply)
{
    base::log::Info("{}", Describe(reply.outcome));
    base::log::Info("{}", reply.body);
}

}  // namespace

REGISTER_COMPONENT(ComunicationWithDatabase);

void ComunicationWithDatabase::RegisterOrGetData(const std::string& userID)
{
    services::PostToRecordServer(services::RecordServerUrl(services::kRegisterPage),
                                 {{"Identifier", userID}}, {this, &LogReply});
}

void ComunicationWithDatabase::Test()
{
    RegisterOrGetData(services::Platform::Current().shell->DeviceIdentifier());
}

}  // namespace core
