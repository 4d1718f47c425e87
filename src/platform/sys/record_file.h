#pragma once
// Files of fixed-size records: the saves, the score tables and the name file.
// Every operation is checked; a failure raises FileError naming the file.
// A file is replaced whole: the records go to a temporary file in the same
// folder, which is then renamed over the old one, so a failed write leaves
// the old file as it was.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sys/file_error.h"
#include "platform/sys/record.h"

namespace vantor::platform {

// Reads the records of a file one after the other, from the start.
class RecordFileReader {
 public:
  // Opens the file; FileError when it is missing or cannot be read.
  RecordFileReader(std::string path, std::size_t recordSize);
  ~RecordFileReader();
  RecordFileReader(const RecordFileReader&) = delete;
  RecordFileReader& operator=(const RecordFileReader&) = delete;

  const std::string& Path() const { return path_; }
  std::size_t RecordSize() const { return recordSize_; }
  std::size_t RecordCount() const { return recordCount_; }  // whole records in the file
  std::size_t RecordsRead() const { return recordsRead_; }

  // The next record; FileError when the file holds no further whole record.
  Record Next();

 private:
  std::string path_;
  std::size_t recordSize_;
  std::size_t recordCount_ = 0;
  std::size_t recordsRead_ = 0;
  int fd_ = -1;
};

// Collects records and writes them as the new content of a file.
class RecordFileWriter {
 public:
  RecordFileWriter(std::string path, std::size_t recordSize);

  const std::string& Path() const { return path_; }
  std::size_t RecordCount() const { return records_.size(); }

  // A record of another size is a fault of the caller: std::invalid_argument.
  void Write(const Record& record);

  // Replaces the file with the records written so far; FileError when the
  // folder cannot be written or the file cannot be replaced.
  void Commit();

 private:
  std::string path_;
  std::size_t recordSize_;
  std::vector<Record> records_;
};

// The first `count` records of a file; FileError when it holds fewer.
std::vector<Record> ReadRecords(const std::string& path, std::size_t recordSize, std::size_t count);

// Replaces a file with these records, all of `recordSize` bytes.
void WriteRecords(const std::string& path, std::size_t recordSize, const std::vector<Record>& records);

}  // namespace vantor::platform
