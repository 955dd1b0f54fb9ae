/*
 * Turns a manifest into sheets with matching layouts, draws these to image files, and writes or
 * compares generated sources. buildCatalogue must come first for images, since writeImages walks
 * its two vectors by one index. Output goes through writeFile and comparisons through readFile;
 * both throw runtime_error on failure, which leaves the files already written in place.
 */
#include "Generator.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Jpeg.h"
#include "Placeholder.h"
#include "Png.h"
#include "shell/SocialPictures.h"

namespace sheetgen {
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so this one test covers both
    // cases.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

bool startsWithMarker(const fs::path& path) {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    // getline drops the newline, so the marker has to be the whole first line, not merely its
    // start.
    return first == kGeneratedMarker;
}

}  // namespace

Catalogue buildCatalogue(std::string_view manifestText) {
    Catalogue c;
    c.sheets = parseManifest(manifestText);
    c.layouts = layoutSheets(c.sheets);
    return c;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeImages(const Catalogue& catalogue, const fs::path& root) {
    for (std::size_t i = 0; i < catalogue.sheets.size(); ++i) {
        const auto png = encodePng(drawSheet(catalogue.sheets[i], catalogue.layouts[i]));
        writeFile(root / catalogue.sheets[i].imagePath(),
                  std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
}

void writeSocialPictures(const fs::path& root) {
    for (std::string_view name : zandrel::allSocialPictures()) {
        const auto jpeg = encodeJpeg(drawSocialPicture(name, kSocialPictureWidth, kSocialPictureHeight));
        writeFile(root / name, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    }
}

void writeSourceFiles(const std::vector<GeneratedFile>& files, const fs::path& dir) {
    for (const auto& f : files) writeFile(dir / f.path, f.text);
}

std::vector<std::string> sourceDifferences(const std::vector<GeneratedFile>& files, const fs::path& dir) {
    std::vector<std::string> out;
    std::set<fs::path> expected;
    for (const auto& f : files) {
        const fs::path path = dir / f.path;
        // Both sides are normalised, so that a path such as a/./b from the list equals a/b from
        // the folder walk.
        expected.insert(path.lexically_normal());
        if (!fs::exists(path)) out.push_back("missing: " + f.path);
        else if (readFile(path) != f.text) out.push_back("differs: " + f.path);
    }
    // Only files that open with the marker are reported, so hand-written files may share the
    // folder. If the folder does not exist, every file is already listed as missing.
    if (fs::is_directory(dir))
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && !expected.count(entry.path().lexically_normal()) &&
                startsWithMarker(entry.path()))
                out.push_back("no longer generated: " + fs::relative(entry.path(), dir).string());
    return out;
}

}  // namespace sheetgen
