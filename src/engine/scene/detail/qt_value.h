/*
 * Converts values between Qt's variants and the engine's Value, and UTF-8 text to QString.
 */
#pragma once

#include <QString>
#include <QVariant>

#include "engine/scene/value.h"

namespace engine::detail {

Value FromQt(const QVariant& variant);
QVariant ToQt(const Value& value);

// Uses the view's length, so the text needs no terminating zero.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace engine::detail
