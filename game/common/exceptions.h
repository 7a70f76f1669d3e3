#pragma once
// Errors of the storage library, named after the argument or the failure they report.
#include <stdexcept>
#include <string>

namespace Zarvo::Common {

// A bad argument; `paramName` names it.
class ArgumentException : public std::invalid_argument {
  public:
    ArgumentException(std::string paramName, const std::string& message);
    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

// A required argument is missing.
class ArgumentNullException : public ArgumentException {
  public:
    explicit ArgumentNullException(std::string paramName);
};

class ArgumentOutOfRangeException : public ArgumentException {
  public:
    explicit ArgumentOutOfRangeException(std::string paramName);
};

class IOException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EndOfStreamException : public IOException {
  public:
    EndOfStreamException();
};

class FileNotFoundException : public IOException {
  public:
    FileNotFoundException();
};

class FormatException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OverflowException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zarvo::Common
