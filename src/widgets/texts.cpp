/*
 * Converts the program's byte strings to Qt text by way of bytesToUtf8.
 */
#include "widgets/texts.h"

#include "core/encoding.h"

namespace plinth {

QString fromBytes(const std::string& bytes) {
    return QString::fromStdString(bytesToUtf8(bytes));
}

} // namespace plinth
