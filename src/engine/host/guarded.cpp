/*
 * Sorts the exception being handled by throwing it again, so ReportException must be called from
 * within a catch block; elsewhere the bare `throw` ends the process.
 */
#include "engine/host/guarded.h"

#include <QCoreApplication>

#include "base/content.h"
#include "base/log.h"

namespace engine {

void ReportException()
{
    try {
        throw;
    } catch (const base::ContentError& error) {
        base::log::Error("{}", error.what());
        QCoreApplication::exit(1);
    } catch (const std::exception& error) {
        base::log::Error("Unexpected exception: {}", error.what());
    } catch (...) {
        base::log::Error("Unexpected exception");
    }
}

}  // namespace engine
