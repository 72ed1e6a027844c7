// The string tables as Qt text, in the language of the session.
#pragma once

#include "core/session.h"
#include "core/strings.h"

#include <QString>

#include <string>

namespace plinth {

// Entry k of a table in the language SPX.
inline QString text(StringTable table, int k, const Session& s) {
    const std::string_view entry = TX(table, k, s.SPX);
    return QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

// A byte string of the program (Atari names, I/O messages) as Qt text.
QString fromBytes(const std::string& bytes);

// A PC path or file name as the system spells it.
inline QString fromPath(const std::string& path) {
    return QString::fromLocal8Bit(path);
}
inline std::string toPath(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

} // namespace plinth
