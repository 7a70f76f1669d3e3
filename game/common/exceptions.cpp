/*
 * Builds the texts of the storage errors: argument errors hand their parameter name down to
 * ArgumentException, which adds it to the message, while stream and file errors pass a fixed text
 * to IOException.
 */
#include "game/common/exceptions.h"

#include <utility>

namespace Zarvo::Common {

// The base is built before paramName_, so the name is copied into the message before it is moved
// away.
ArgumentException::ArgumentException(std::string paramName, const std::string& message)
    : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException(std::move(paramName), "Value cannot be null.") {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName)
    : ArgumentException(std::move(paramName), "Specified argument was out of the range of valid values.") {}

EndOfStreamException::EndOfStreamException() : IOException("Unable to read beyond the end of the stream.") {}

FileNotFoundException::FileNotFoundException() : IOException("Unable to find the specified file.") {}

}  // namespace Zarvo::Common
