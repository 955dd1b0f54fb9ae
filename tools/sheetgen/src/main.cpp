// sheetgen: placeholder sprite sheets and their frame tables, from the sheet manifest,
// and the placeholder pictures of the social post (written with the images).
//
//   sheetgen --manifest FILE [--images DIR] [--sources DIR] [--check-sources DIR]
//            [--preview FILE SHEET[,SHEET...]] [--summary]
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Generator.h"
#include "Placeholder.h"
#include "Png.h"

namespace {

using namespace sheetgen;

// An empty string means the option was not given, so main skips that step.
struct Options {
    std::string manifest, images, sources, checkSources, preview, previewSheets;
    bool summary = false;
};

int usage() {
    std::cerr << "usage: sheetgen --manifest FILE [--images DIR] [--sources DIR] [--check-sources DIR]\n"
                 "                [--preview FILE SHEET[,SHEET...]] [--summary]\n";
    return 2;
}

// Returns false on an unknown word, an option short of its values or an absent manifest. A
// repeated option keeps its last value, and the word after an option is taken as its value even if
// it starts with dashes.
bool parse(int argc, char** argv, Options& o) {
    // Maps each one-value option to the field it fills, so a new one needs only an entry here. The
    // preview takes two words and is handled apart.
    const std::map<std::string, std::string*> valued{{"--manifest", &o.manifest},
                                                     {"--images", &o.images},
                                                     {"--sources", &o.sources},
                                                     {"--check-sources", &o.checkSources}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--summary") {
            o.summary = true;
        } else if (arg == "--preview" && i + 2 < argc) {
            o.preview = argv[++i];
            o.previewSheets = argv[++i];
        } else if (auto it = valued.find(arg); it != valued.end() && i + 1 < argc) {
            *it->second = argv[++i];
        } else {
            return false;
        }
    }
    return !o.manifest.empty();
}

void printSummary(const Catalogue& c) {
    // Frame count to number of sheets: sheets of 4, 4 and 9 frames give {4: 2, 9: 1}.
    std::map<int, int> histogram;
    // Sheets and frames for each loader. The keys are views, so the text loaderName gives must
    // outlive this map. A sheet with two loaders counts under both, so these figures can add up to
    // more than the totals.
    std::map<std::string_view, std::pair<int, int>> perLoader;
    std::size_t frames = 0;
    for (std::size_t i = 0; i < c.sheets.size(); ++i) {
        const int n = static_cast<int>(c.layouts[i].table.frames.size());
        frames += static_cast<std::size_t>(n);
        ++histogram[n];
        for (Loader l : c.sheets[i].loaders) {
            perLoader[loaderName(l)].first += 1;
            perLoader[loaderName(l)].second += n;
        }
    }
    std::cout << c.sheets.size() << " sheets, " << frames << " frames\n";
    for (auto [n, count] : histogram) std::cout << "  " << count << " sheets of " << n << " frames\n";
    for (auto [name, counts] : perLoader)
        std::cout << "  " << name << ": " << counts.first << " sheets, " << counts.second << " frames\n";
}

// Stacks the previews of the named sheets from top to bottom, in the order given. An unknown name
// throws before the file is opened, so an existing preview stays as it was.
void writePreview(const Catalogue& c, const std::string& file, const std::string& names) {
    std::vector<Image> parts;
    int width = 0, height = 0;
    // The end condition lets an empty last name through: "a," has size 2 and start becomes 2, so
    // the empty name is looked up too and refused as unknown. Without a comma, start moves past
    // the size and the loop ends.
    for (std::size_t start = 0; start <= names.size();) {
        const auto comma = names.find(',', start);
        const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? names.size() + 1 : comma + 1;
        std::size_t i = 0;
        while (i < c.sheets.size() && c.sheets[i].name != name) ++i;
        if (i == c.sheets.size()) throw std::runtime_error("no sheet named " + name);
        parts.push_back(previewFrames(c.layouts[i], drawSheet(c.sheets[i], c.layouts[i])));
        width = std::max(width, parts.back().width);
        height += parts.back().height;
    }
    // As wide as the widest part. Image starts zeroed, so the space right of a narrower part stays
    // transparent.
    Image out(width, height);
    int top = 0;
    for (const auto& p : parts) {
        // Copied row by row because the strides differ: a part 30 pixels wide steps 120 bytes a
        // row, while an output 50 wide steps 200.
        for (int y = 0; y < p.height; ++y)
            std::copy_n(&p.rgba[static_cast<std::size_t>(y) * p.width * 4], static_cast<std::size_t>(p.width) * 4,
                        &out.rgba[(static_cast<std::size_t>(top + y) * width) * 4]);
        top += p.height;
    }
    const auto png = encodePng(out);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
}

}  // namespace

// Exits with 2 for bad arguments, 1 for an exception or differing sources, and 0 otherwise.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    try {
        const Catalogue catalogue = buildCatalogue(readFile(o.manifest));
        // Built whatever the options, so a manifest that cannot be laid out fails even when just a
        // summary is asked for.
        const auto sources = writeSources(catalogue.sheets, catalogue.layouts);
        if (o.summary) printSummary(catalogue);
        if (!o.images.empty()) {
            writeImages(catalogue, o.images);
            writeSocialPictures(o.images);
        }
        if (!o.sources.empty()) writeSourceFiles(sources, o.sources);
        if (!o.preview.empty()) writePreview(catalogue, o.preview, o.previewSheets);
        // Runs after the sources are written, so giving both options the same directory compares
        // the fresh files.
        if (!o.checkSources.empty()) {
            const auto differences = sourceDifferences(sources, o.checkSources);
            for (const auto& d : differences) std::cerr << d << "\n";
            if (!differences.empty()) {
                std::cerr << "the sheet sources are not what the manifest gives; rebuild the target sheet_sources\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "sheetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
