#pragma once
// The generator's steps on files: read the manifest, write images, write or check
// the committed sources.
#include <filesystem>
#include <string>
#include <vector>

#include "Layout.h"
#include "Manifest.h"
#include "SourceWriter.h"

namespace sheetgen {

struct Catalogue {
    std::vector<SheetSpec> sheets;
    std::vector<SheetLayout> layouts;  // one per sheet, same order
};

// Throws ManifestError or LayoutError.
Catalogue buildCatalogue(std::string_view manifestText);

std::string readFile(const std::filesystem::path& path);

// Each image at <root>/<folder>/<name>.png.
void writeImages(const Catalogue& catalogue, const std::filesystem::path& root);

// The pictures an award is posted with are JPEG files of this size.
inline constexpr int kSocialPictureWidth = 320;
inline constexpr int kSocialPictureHeight = 320;
// One JPEG under every picture name the social post uses, at <root>/social/.
void writeSocialPictures(const std::filesystem::path& root);

void writeSourceFiles(const std::vector<GeneratedFile>& files, const std::filesystem::path& dir);

// What differs between the files and the folder: files missing or changed, and
// generated files in the folder that the generator no longer writes.
std::vector<std::string> sourceDifferences(const std::vector<GeneratedFile>& files, const std::filesystem::path& dir);

}  // namespace sheetgen
