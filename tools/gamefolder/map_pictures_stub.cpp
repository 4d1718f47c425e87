// Stands in for the map pictures until their generator joins the tool.

#include <filesystem>

namespace vantor::gamefolder {

void WriteMapPictures(const std::filesystem::path& /*gameFolder*/) {}

}  // namespace vantor::gamefolder
