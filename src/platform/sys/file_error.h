#pragma once
// The error every file operation raises: a missing, short or damaged file.
// The message names the file; the handler that hit it ends, and the message
// is shown once.

#include <stdexcept>
#include <string>

namespace vantor::platform {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, const std::string& what) : std::runtime_error(what + ": " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vantor::platform
