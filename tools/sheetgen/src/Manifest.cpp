/*
 * Turns the manifest text into SheetSpec records, one line at a time. Parser::run strips '#'
 * comments, splits the rest into words and passes them to handle as a LineReader, which converts
 * words and throws errors with the line number. A 'sheet' line closes the sheet before it and
 * opens the next; later lines edit the open sheet, and its 'frames' line must come before lines
 * that set boxes, gaps or rows. finishSheet checks the open sheet and moves it to the result. The
 * first error ends the parse, so a caller gets the full list or none.
 */
#include "Manifest.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace sheetgen {
namespace {

// parseLoaders searches this table and loaderName gives the spelling, so a new Loader needs an
// entry in both before a manifest can name it.
constexpr Loader kLoaders[] = {Loader::SpriteController, Loader::HUDSpriteController,
                               Loader::SpriteGameUIController, Loader::BossSpriteController};

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Names end up in file paths and C++ identifiers, so only plain forms pass.
bool isIdentifier(std::string_view s) {
    // The empty test comes first because s[0] is read next. "boss2" passes, "2boss" does not.
    return !s.empty() && isAlpha(s[0]) &&
           std::all_of(s.begin(), s.end(), [](char c) { return isAlpha(c) || isDigit(c); });
}

// One or more identifiers, each followed by '/': "ui/boss/" passes, while "/ui/", "ui//boss/" and
// "../" fail on a part that is empty or not an identifier.
bool isFolder(std::string_view s) {
    if (s.empty() || s.back() != '/') return false;
    std::string_view rest = s;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        if (!isIdentifier(rest.substr(0, slash))) return false;
        // The '/' checked at the end guarantees that find succeeds in each round, so slash is
        // never npos here.
        rest.remove_prefix(slash + 1);
    }
    return true;
}

// More than four characters rules out a bare ".png". A '/' is refused, so a frame name cannot
// carry a folder.
bool isFrameName(std::string_view s) {
    return s.size() > 4 && s.ends_with(".png") && std::all_of(s.begin(), s.end(), [](char c) {
               return isAlpha(c) || isDigit(c) || c == '_' || c == '-' || c == '.';
           });
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    // Extraction splits on any whitespace, so tabs, repeated blanks and the '\r' of Windows line
    // ends disappear, and a blank line gives no words.
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The words of one manifest line with its number. Word 0 is the keyword, so values start at index
// 1.
class LineReader {
public:
    LineReader(int line, std::vector<std::string> words) : line_(line), words_(std::move(words)) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ManifestError("manifest line " + std::to_string(line_) + ": " + what);
    }
    int line() const { return line_; }
    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const { return words_.at(i); }
    // n counts the keyword too: expectCount(3) means two values, which is why the message
    // subtracts one.
    void expectCount(std::size_t n) const {
        if (words_.size() != n) fail("'" + words_[0] + "' takes " + std::to_string(n - 1) + " values");
    }

    int number(std::size_t i) const { return toNumber(words_.at(i)); }
    int toNumber(std::string_view s) const {
        int value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // from_chars stops at the first character it cannot use, so comparing end refuses "12px";
        // ec catches empty text and values too large for int. It does read a minus sign, hence the
        // test for negatives.
        if (ec != std::errc{} || end != s.data() + s.size() || value < 0) fail("not a whole number: " + std::string(s));
        return value;
    }

    engine::SheetSize sheetSize(std::size_t i) const {
        const std::string& s = words_.at(i);
        const auto x = s.find('x');
        if (x == std::string::npos) fail("a size is written WxH: " + s);
        // Splits at the first 'x', so "64x32x2" leaves "32x2" for toNumber to refuse.
        const engine::SheetSize size{toNumber(std::string_view(s).substr(0, x)),
                                     toNumber(std::string_view(s).substr(x + 1))};
        // Zero must not get through: finishSheet takes a box width of 0 to mean that no box was
        // given.
        if (size.width < 1 || size.height < 1) fail("a size needs width and height of at least 1");
        return size;
    }

    // "all", or a list such as "1-3,5"; frame numbers from 1 to count.
    std::vector<int> frames(std::size_t i, int count) const {
        const std::string& s = words_.at(i);
        // Numbers keep the written order and repeats stay: "1-3,2" gives 1, 2, 3, 2. Callers
        // assign one value to each listed frame, so a repeat changes nothing.
        std::vector<int> out;
        if (s == "all") {
            for (int k = 1; k <= count; ++k) out.push_back(k);
            return out;
        }
        std::string_view rest = s;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view item = rest.substr(0, comma);
            const auto dash = item.find('-');
            const int from = toNumber(item.substr(0, dash));
            const int to = dash == std::string_view::npos ? from : toNumber(item.substr(dash + 1));
            // Callers pass these numbers straight to frame(), so the range is settled here; "3-1"
            // fails as well.
            if (from < 1 || to < from || to > count) fail("frames out of range: " + s);
            for (int k = from; k <= to; ++k) out.push_back(k);
            // The npos test is needed because npos + 1 wraps to 0, which would hand back the same
            // text and loop forever.
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
        return out;
    }

    engine::SheetRect rect(std::size_t first) const {
        const engine::SheetRect r{number(first), number(first + 1), number(first + 2), number(first + 3)};
        if (r.width < 1 || r.height < 1) fail("a rectangle needs width and height of at least 1");
        return r;
    }

private:
    int line_;
    std::vector<std::string> words_;
};

// "Male_Flip-{001..007}.png" gives seven names; the first number's digits set the padding.
std::vector<std::string> expandNames(const LineReader& in, const std::string& token) {
    const auto open = token.find('{');
    if (open == std::string::npos) return {token};
    const auto dots = token.find("..", open);
    const auto close = token.find('}', open);
    // The dots must lie inside the braces. Only the first range is expanded; braces left after it
    // make isFrameName refuse the name.
    if (dots == std::string::npos || close == std::string::npos || dots > close) in.fail("bad range in " + token);
    const std::string first = token.substr(open + 1, dots - open - 1);
    const std::string last = token.substr(dots + 2, close - dots - 2);
    const int from = in.toNumber(first);
    const int to = in.toNumber(last);
    if (to < from || to - from > 64) in.fail("bad range in " + token);
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) {
        std::string digits = std::to_string(k);
        // Padding only lengthens: {08..10} gives 08, 09, 10, while {8..10} gives 8, 9, 10.
        if (digits.size() < first.size()) digits.insert(0, first.size() - digits.size(), '0');
        out.push_back(token.substr(0, open) + digits + token.substr(close + 1));
    }
    return out;
}

std::vector<Loader> parseLoaders(const LineReader& in, const std::string& list) {
    std::vector<Loader> out;
    std::string_view rest = list;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // Matches the whole item, case included. An empty item between two commas equals no loader
        // name and fails. Order and repeats are kept.
        const auto* found = std::find_if(std::begin(kLoaders), std::end(kLoaders),
                                         [&](Loader l) { return loaderName(l) == item; });
        if (found == std::end(kLoaders)) in.fail("unknown loader " + std::string(item));
        out.push_back(*found);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return out;
}

std::vector<std::vector<int>> parseRows(const LineReader& in, int count) {
    std::vector<std::vector<int>> rows;
    if (in.size() == 2 && in[1] == "column") {
        for (int k = 1; k <= count; ++k) rows.push_back({k});
        return rows;
    }
    // The first row is open before the loop, so a leading, trailing or doubled '/' leaves an empty
    // row, which is refused below. "rows 1 2 / 3" gives {1, 2} and {3}.
    rows.emplace_back();
    for (std::size_t i = 1; i < in.size(); ++i) {
        if (in[i] == "/") {
            rows.emplace_back();
            continue;
        }
        const int k = in.number(i);
        if (k < 1 || k > count) in.fail("frame out of range in rows: " + in[i]);
        rows.back().push_back(k);
    }
    std::vector<int> seen;
    for (const auto& row : rows) {
        if (row.empty()) in.fail("empty row");
        seen.insert(seen.end(), row.begin(), row.end());
    }
    // Once sorted, a list naming each frame once reads 1, 2, ... count. With three frames, 1 1 3
    // fails at k = 2. The size is compared first so that seen[k - 1] stays in range.
    std::sort(seen.begin(), seen.end());
    for (int k = 1; k <= count; ++k)
        if (static_cast<int>(seen.size()) != count || seen[k - 1] != k) in.fail("rows must name every frame once");
    return rows;
}

// current_ is the open sheet, empty until the first 'sheet' line. sheets_ holds finished sheets,
// names_ also the open one. Good for one run, as run moves sheets_ out.
class Parser {
public:
    std::vector<SheetSpec> run(std::string_view text) {
        int lineNumber = 0;
        while (!text.empty()) {
            // Blank and comment lines count too, so the number in a message matches the file.
            ++lineNumber;
            const auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            auto w = words(line);
            if (!w.empty()) handle(LineReader(lineNumber, std::move(w)));
        }
        // The last sheet has no following 'sheet' line to close it.
        finishSheet();
        return std::move(sheets_);
    }

private:
    void handle(const LineReader& in) {
        const std::string& key = in[0];
        if (key == "sheet") return startSheet(in);
        // Past this point current_ holds a sheet. frames(), frame() and allFrames() dereference it
        // unchecked, so the order of these tests matters.
        if (!current_) in.fail("'" + key + "' before any sheet");
        if (key == "frames") return addFrames(in);
        if (frames().empty()) in.fail("'" + key + "' before the sheet's frames");
        const int count = static_cast<int>(frames().size());
        if (key == "box") {
            if (in.size() != 2 && in.size() != 3) in.fail("box takes a size and optional frames");
            const auto size = in.sheetSize(1);
            // A later box line overrides an earlier one for the frames it names: "box 64x64" then
            // "box 32x32 2" makes just frame 2 smaller.
            for (int k : in.size() == 3 ? in.frames(2, count) : allFrames()) frame(k).box = size;
            boxed_ = true;
        } else if (key == "untrimmed") {
            for (int k : in.size() == 1 ? allFrames() : in.frames(1, count)) frame(k).untrimmed = true;
        } else if (key == "bottom") {
            in.expectCount(3);
            const int gap = in.number(1);
            // A gap of 0 is still a set value, distinct from the empty optional of a frame without
            // a bottom line.
            for (int k : in.frames(2, count)) frame(k).bottomGap = gap;
        } else if (key == "overhang") {
            in.expectCount(4);
            const int units = in.number(2);
            if (units < 1 || units > 2) in.fail("an overhang is 1 or 2 units");
            const bool bottom = in[1] == "bottom" || in[1] == "both";
            const bool right = in[1] == "right" || in[1] == "both";
            if (!bottom && !right) in.fail("overhang edge is bottom, right or both");
            // Writes just the named edge, so two lines can give one frame different overhangs at
            // the bottom and the right.
            for (int k : in.frames(3, count)) {
                if (bottom) frame(k).overhangBottom = units;
                if (right) frame(k).overhangRight = units;
            }
        } else if (key == "same") {
            in.expectCount(3);
            const int from = in.number(1), to = in.number(2);
            if (from < 1 || from > count || to < 1 || to > count || from == to) in.fail("bad frames for same");
            frame(to).sameColorAs = from;
        } else if (key == "copy") {
            in.expectCount(3);
            // sheets_ lacks the sheet still open, so a sheet cannot copy from itself or from one
            // further down.
            if (std::none_of(sheets_.begin(), sheets_.end(), [&](const SheetSpec& s) { return s.name == in[1]; }))
                in.fail("copy names a sheet not listed before: " + in[1]);
            for (int k : in.frames(2, count)) frame(k).copyColorFrom = in[1];
        } else if (key == "fix") {
            in.expectCount(7);
            const int k = in.number(1);
            if (k < 1 || k > count) in.fail("frame out of range: " + in[1]);
            // Words run frame, kind, x, y, width, height, so the rectangle starts at index 3; the
            // count of 7 covers its last word.
            const auto r = in.rect(3);
            if (in[2] == "color") frame(k).fixedColor = r;
            else if (in[2] == "texture") frame(k).fixedTexture = r;
            else in.fail("fix takes color or texture");
        } else if (key == "rows") {
            if (in.size() < 2) in.fail("rows needs frames");
            current_->rows = parseRows(in, count);
        } else if (key == "glyph") {
            in.expectCount(2);
            if (in[1] != "turn") in.fail("unknown glyph " + in[1]);
            current_->turnGlyph = true;
        } else {
            in.fail("unknown word " + key);
        }
    }

    void startSheet(const LineReader& in) {
        // Closes the sheet before first, so its faults are reported ahead of any in this line.
        finishSheet();
        in.expectCount(4);
        if (!isIdentifier(in[1])) in.fail("a sheet name is letters and digits: " + in[1]);
        if (!names_.insert(in[1]).second) in.fail("sheet listed twice: " + in[1]);
        if (in[2] != "-" && !isFolder(in[2])) in.fail("a folder is names ending in '/', or '-': " + in[2]);
        current_ = SheetSpec{};
        current_->name = in[1];
        current_->folder = in[2] == "-" ? "" : in[2];
        current_->loaders = parseLoaders(in, in[3]);
        current_->line = sheetLine_ = in.line();
        // Without this reset the flag of the sheet before would hide a missing box line.
        boxed_ = false;
    }

    void addFrames(const LineReader& in) {
        if (!frames().empty()) in.fail("a sheet has one frames line");
        for (std::size_t i = 1; i < in.size(); ++i)
            for (auto& name : expandNames(in, in[i])) {
                // Checked after expansion, so the digits and any leftover braces are covered.
                // Frame numbers follow the order on the line.
                if (!isFrameName(name)) in.fail("a frame name is letters, digits, '_', '-', '.' and ends in .png: " + name);
                FrameSpec frame;
                frame.name = name;
                current_->frames.push_back(std::move(frame));
            }
        if (frames().empty()) in.fail("a sheet needs frames");
    }

    void finishSheet() {
        if (!current_) return;
        // A fault of the whole sheet is reported at its 'sheet' line, since by now the parser has
        // reached the next sheet or the end.
        const LineReader at(sheetLine_, {"sheet"});
        if (frames().empty()) at.fail(current_->name + " has no frames");
        if (!boxed_) at.fail(current_->name + " has no box");
        for (const auto& f : frames())
            if (f.box.width == 0) at.fail(current_->name + ": frame " + f.name + " has no box");
        sheets_.push_back(std::move(*current_));
        // A moved-from optional still counts as filled, so it is emptied to show that no sheet is
        // open.
        current_.reset();
    }

    std::vector<FrameSpec>& frames() { return current_->frames; }
    FrameSpec& frame(int k) { return current_->frames.at(static_cast<std::size_t>(k - 1)); }
    std::vector<int> allFrames() const {
        std::vector<int> out;
        for (int k = 1; k <= static_cast<int>(current_->frames.size()); ++k) out.push_back(k);
        return out;
    }

    std::vector<SheetSpec> sheets_;
    std::set<std::string> names_;
    std::optional<SheetSpec> current_;
    bool boxed_ = false;
    int sheetLine_ = 0;
};

}  // namespace

std::string_view loaderName(Loader loader) {
    switch (loader) {
        case Loader::SpriteController: return "SpriteController";
        case Loader::HUDSpriteController: return "HUDSpriteController";
        case Loader::SpriteGameUIController: return "SpriteGameUIController";
        case Loader::BossSpriteController: return "BossSpriteController";
    }
    // Reached only by a value outside the enum; a manifest word cannot match it.
    return "";
}

std::vector<SheetSpec> parseManifest(std::string_view text) { return Parser{}.run(text); }

}  // namespace sheetgen
