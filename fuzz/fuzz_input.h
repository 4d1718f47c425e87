#pragma once
// What the fuzz targets share: the input as a file the loader opens, a
// folder of this process's own, and the way a broken rule is reported.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantor::fuzz {

// A folder under TMPDIR that only this process uses, made on first use.
const std::string& ProcessFolder();

// Writes the input to `path`, replacing what was there.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size);

std::string ReadAll(const std::string& path);

// A rule of the loader broke: says which, and stops so libFuzzer keeps the input.
[[noreturn]] void Fault(const char* loader, const char* what);

}  // namespace vantor::fuzz
