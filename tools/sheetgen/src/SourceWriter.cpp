/*
 * Builds the text of C++ sources in memory from sheet specs and their layouts; writing to disk is
 * left to the caller. Each sheet gives a header and a source with its frame table spelled out as a
 * brace list, and one catalogue source then refers to every sheet. All three take a sheet's path
 * from the same stem, so the includes they write match the file names they return.
 */
#include "SourceWriter.h"

#include <sstream>

namespace sheetgen {
namespace {

std::string rect(const engine::SheetRect& r) {
    std::ostringstream s;
    s << '{' << r.x << ", " << r.y << ", " << r.width << ", " << r.height << '}';
    return s.str();
}

GeneratedFile header(const SheetSpec& sheet) {
    std::ostringstream s;
    s << kGeneratedMarker << "\n"
      << "#pragma once\n"
      << "#include \"engine/SpriteSheetData.h\"\n\n"
      << "namespace sheets {\n\n"
      << "// Frame table of \"" << sheet.imagePath() << "\".\n"
      << "class " << sheet.name << " {\n"
      << "public:\n"
      << "    static engine::SpriteSheetData getSpriteSheetData();\n"
      << "};\n\n"
      << "}  // namespace sheets\n";
    return {descriptorStem(sheet) + ".h", s.str()};
}

// The values are positional: each row must follow the member order of the frame struct, or
// rectangles and flags land in the wrong fields. Names go between the quotes unescaped, so they
// must hold no quote or backslash.
GeneratedFile source(const SheetSpec& sheet, const SheetLayout& layout) {
    std::ostringstream s;
    s << kGeneratedMarker << "\n"
      << "#include \"sheets/" << descriptorStem(sheet) << ".h\"\n\n"
      << "namespace sheets {\n\n"
      << "// name, colour rect, texture rect, box, trimmed, rotated\n"
      << "engine::SpriteSheetData " << sheet.name << "::getSpriteSheetData() {\n"
      << "    return {{\n";
    for (const auto& f : layout.table.frames)
        s << "        {\"" << f.name << "\", " << rect(f.spriteColorRect) << ", " << rect(f.textureRect) << ", {"
          << f.spriteSourceSize.width << ", " << f.spriteSourceSize.height << "}, "
          << (f.spriteTrimmed ? "true" : "false") << ", " << (f.textureRotated ? "true" : "false") << "},\n";
    s << "    }};\n"
      << "}\n\n"
      << "}  // namespace sheets\n";
    return {descriptorStem(sheet) + ".cpp", s.str()};
}

GeneratedFile catalogue(const std::vector<SheetSpec>& sheets) {
    std::ostringstream s;
    s << kGeneratedMarker << "\n"
      << "#include \"sheets/SheetCatalogue.h\"\n\n";
    for (const auto& sheet : sheets) s << "#include \"sheets/" << descriptorStem(sheet) << ".h\"\n";
    s << "\nnamespace sheets {\n"
      << "namespace {\n\n"
      << "constexpr SheetEntry kSheets[] = {\n";
    for (const auto& sheet : sheets) {
        s << "    {\"" << sheet.name << "\", \"" << sheet.imagePath() << "\", ";
        // The separator comes before every loader but the first, so two give "SheetLoader::A |
        // SheetLoader::B". A sheet needs at least one loader, or the field between the commas
        // stays empty and the output does not compile.
        for (std::size_t i = 0; i < sheet.loaders.size(); ++i)
            s << (i ? " | " : "") << "SheetLoader::" << loaderName(sheet.loaders[i]);
        s << ", &" << sheet.name << "::getSpriteSheetData},\n";
    }
    s << "};\n\n"
      << "}  // namespace\n\n"
      << "std::span<const SheetEntry> sheetCatalogue() { return kSheets; }\n\n"
      << "}  // namespace sheets\n";
    return {"SheetCatalogue.cpp", s.str()};
}

}  // namespace

// The folder "spritesheets/enemies/" with the name "walkCycle" gives "enemies/walkCycle"; a folder
// without the prefix is kept whole.
std::string descriptorStem(const SheetSpec& sheet) {
    std::string folder = sheet.folder;
    constexpr std::string_view prefix = "spritesheets/";
    if (folder.starts_with(prefix)) folder.erase(0, prefix.size());
    return folder + sheet.name;
}

// Three sheets give seven files, in manifest order with the catalogue last. A sheet without a
// layout at its index throws std::out_of_range.
std::vector<GeneratedFile> writeSources(const std::vector<SheetSpec>& sheets, const std::vector<SheetLayout>& layouts) {
    std::vector<GeneratedFile> files;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        files.push_back(header(sheets[i]));
        files.push_back(source(sheets[i], layouts.at(i)));
    }
    files.push_back(catalogue(sheets));
    return files;
}

}  // namespace sheetgen
