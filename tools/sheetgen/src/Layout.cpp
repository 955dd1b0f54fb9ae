/*
 * Decides where each frame's kept image sits in its box and where it lies in the sheet image.
 * layoutSheets takes the sheets in order, so that one can copy colour rectangles from an earlier
 * one. For each, the colour rectangles are decided, some are resized to meet given texture
 * positions, and the frames are packed in rows from the top-left corner. tableFaults then checks
 * the finished table, and a fault or an unreachable position becomes a LayoutError. Frame numbers
 * in rows and links count from 1, vector indexes from 0.
 */
#include "Layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <tuple>

namespace sheetgen {
namespace {

using engine::SheetRect;
using engine::SheetSize;
using engine::SpriteFrame;

// Mixes in one byte at a time, with unsigned arithmetic that wraps at 64 bits. std::hash does not
// promise equal values between libraries, and a different hash here would move frames.
std::uint64_t fnv1a(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Per-frame choices in thousandths, fixed by the sheet name and frame number alone so
// that editing one sheet never moves the frames of another.
struct Seed {
    // Each is 0 to 1000, both ends included.
    int width, height, across, down;
};

Seed seedFor(const std::string& sheet, int frame) {
    // The # keeps frame 12 of sheet "a" apart from frame 2 of sheet "a1".
    const std::uint64_t h = fnv1a(sheet + "#" + std::to_string(frame));
    return {static_cast<int>(h % 1001), static_cast<int>((h >> 16) % 1001),
            static_cast<int>((h >> 32) % 1001), static_cast<int>((h >> 48) % 1001)};
}

// Puts a kept image of the given size into its box by the frame's anchoring rules.
SheetRect place(const FrameSpec& f, const Seed& s, int w, int h) {
    // An overhang pins the right or bottom edge beyond the box: box 100, overhang 4 and width 60
    // give x = 44. Without one, the seed shares out the free space: box 100, width 60 and across
    // 500 give 40 * 500 / 1000 = 20. An image larger than its box starts at 0. A bottom gap wins
    // over a bottom overhang, and being optional it may be 0, while an overhang of 0 means none.
    const int bw = f.box.width, bh = f.box.height;
    const int x = f.overhangRight ? bw + f.overhangRight - w : std::max(0, bw - w) * s.across / 1000;
    const int y = f.bottomGap          ? bh - *f.bottomGap - h
                  : f.overhangBottom ? bh + f.overhangBottom - h
                                     : std::max(0, bh - h) * s.down / 1000;
    return {x, y, w, h};
}

// A frame while its sheet is being laid out. spec points into the sheet's frames, so the SheetSpec
// must stay alive and unchanged. The lock flags mark a side that a given position already depends
// on.
struct Working {
    const FrameSpec* spec = nullptr;
    Seed seed{};
    SheetRect color;
    bool adjustable = false;  // trimmed and not given: the packer may resize it
    bool widthLocked = false;
    bool heightLocked = false;

    // Size and offset change together, so a right or bottom anchor still holds after a resize.
    void resize(int w, int h) { color = place(*spec, seed, w, h); }
};

std::string where(const SheetSpec& sheet) {
    return "sheet " + sheet.name + " (manifest line " + std::to_string(sheet.line) + ")";
}

// Gives every frame a first colour rectangle. The first rule that applies wins: a fixed rectangle,
// the whole box, a copy from another sheet, the given texture size, and last a size drawn from the
// seed. Only that last kind may be resized later.
std::vector<Working> decideColorRects(const SheetSpec& sheet, const std::map<std::string, SheetLayout>& done) {
    std::vector<Working> frames(sheet.frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        Working& w = frames[i];
        w.spec = &f;
        w.seed = seedFor(sheet.name, static_cast<int>(i + 1));
        if (f.fixedColor) {
            w.color = *f.fixedColor;
        } else if (f.untrimmed) {
            w.color = {0, 0, f.box.width, f.box.height};
        } else if (!f.copyColorFrom.empty()) {
            // at throws if the named sheet has not been laid out yet, so a sheet can copy only
            // from one that stands before it.
            const auto& other = done.at(f.copyColorFrom).table.frames;
            if (i >= other.size() || other[i].spriteSourceSize != f.box)
                throw LayoutError(where(sheet) + ": frame " + std::to_string(i + 1) + " cannot copy " +
                                  f.copyColorFrom + ", whose frame differs in box or is missing");
            w.color = other[i].spriteColorRect;
        } else if (f.fixedTexture) {
            w.resize(f.fixedTexture->width, f.fixedTexture->height);
        } else {
            // The width is 40 to 80 percent of the box and the height 55 to 95 percent. A box 200
            // wide with seed 500 gets 400 + 200 = 600 thousandths, or 120. The lower bound of 1
            // keeps tiny boxes from giving an empty image.
            const int width = std::max(1, f.box.width * (400 + w.seed.width * 400 / 1000) / 1000);
            const int height = std::max(1, f.box.height * (550 + w.seed.height * 400 / 1000) / 1000);
            w.resize(width, height);
            w.adjustable = true;
        }
    }
    // Links wait for a second pass because a frame may name one that comes after it, whose
    // rectangle must exist first.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (const int from = sheet.frames[i].sameColorAs) {
            if (sheet.frames[i].fixedColor && *sheet.frames[i].fixedColor != frames[from - 1].color)
                throw LayoutError(where(sheet) + ": frame " + std::to_string(i + 1) + " is fixed unlike frame " +
                                  std::to_string(from));
            frames[i].color = frames[from - 1].color;
            // Both lose their freedom: resizing either one later would break the equality.
            frames[i].adjustable = frames[from - 1].adjustable = false;
        }
    }
    return frames;
}

// Shares `total` out as evenly as the minima allow; the first shares take the remainder.
std::vector<int> shareOut(int total, const std::vector<int>& minima) {
    // -1 marks a share still open. For total 11 and minima 1, 6, 1 the even share is 3, so the 6
    // is fixed and 5 remain for two, giving 3, 6, 2. If the minima add up to more than the total,
    // every share ends at its minimum and the sum is too large.
    std::vector<int> share(minima.size(), -1);
    int remaining = total;
    // Fixing a share above the even one leaves less for the rest, which may push another below its
    // minimum, so the pass repeats until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        const int open = static_cast<int>(std::count(share.begin(), share.end(), -1));
        if (open == 0) break;
        const int even = remaining / open;
        for (std::size_t i = 0; i < share.size(); ++i)
            if (share[i] < 0 && minima[i] > even) {
                share[i] = minima[i];
                remaining -= minima[i];
                changed = true;
            }
    }
    const int open = static_cast<int>(std::count(share.begin(), share.end(), -1));
    int extra = open ? remaining % open : 0;
    for (auto& s : share)
        if (s < 0) s = remaining / open + (extra-- > 0 ? 1 : 0);
    return share;
}

// Resizes adjustable frames so that every given texture position comes out of the
// packing: the frames before it in its row add up to its x, the rows above to its y.
void meetGivenPositions(const std::vector<std::vector<int>>& rows, std::vector<Working>& frames) {
    // Given frames are met in row order, and whatever one of them relies on is locked, so a later
    // one can only use what is still free. Nothing here reports failure; layoutSheet compares the
    // packed result with the given rectangles.
    std::vector<bool> rowLocked(rows.size(), false);
    auto at = [&](int k) -> Working& { return frames[static_cast<std::size_t>(k - 1)]; };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const auto& given = at(rows[r][i]).spec->fixedTexture;
            if (!given) continue;

            int fixedWidth = 0;
            std::vector<Working*> open;
            for (std::size_t j = 0; j < i; ++j) {
                Working& w = at(rows[r][j]);
                if (w.adjustable && !w.widthLocked) open.push_back(&w);
                else fixedWidth += w.color.width;
            }
            if (!open.empty()) {
                // With given x = 100 and 40 already fixed, two open frames get 30 each. The
                // minimum of 1 keeps them from vanishing.
                const auto widths = shareOut(given->x - fixedWidth, std::vector<int>(open.size(), 1));
                for (std::size_t j = 0; j < open.size(); ++j) {
                    open[j]->resize(widths[j], open[j]->color.height);
                    open[j]->widthLocked = true;
                }
            }

            int fixedHeight = 0;
            std::vector<std::size_t> openRows;
            std::vector<int> minima;
            for (std::size_t above = 0; above < r; ++above) {
                // Frames that cannot change set the least height their row can shrink to, while
                // the tallest of all is what a locked row really takes up.
                int tallestFixed = 0, tallest = 0;
                for (int k : rows[above]) {
                    const Working& w = at(k);
                    tallest = std::max(tallest, w.color.height);
                    if (!w.adjustable || w.heightLocked) tallestFixed = std::max(tallestFixed, w.color.height);
                }
                if (rowLocked[above]) {
                    fixedHeight += tallest;
                } else {
                    openRows.push_back(above);
                    minima.push_back(std::max(1, tallestFixed));
                }
            }
            // Either this is the top row or all rows above are settled, so y can no longer be
            // changed.
            if (openRows.empty()) continue;
            const auto heights = shareOut(given->y - fixedHeight, minima);
            for (std::size_t o = 0; o < openRows.size(); ++o) {
                const int target = heights[o];
                Working* tallest = nullptr;
                int reached = 0;
                for (int k : rows[openRows[o]]) {
                    Working& w = at(k);
                    if (w.adjustable && !w.heightLocked) {
                        // Frames taller than the target are cut down to it and shorter ones keep
                        // their height, so the row does not become uniform.
                        w.resize(w.color.width, std::min(w.color.height, target));
                        if (!tallest || w.color.height > tallest->color.height) tallest = &w;
                    }
                    reached = std::max(reached, w.color.height);
                }
                // A row is as high as its tallest frame, so one must reach the target exactly.
                // With target 50 and heights 30 and 42, the second grows to 50.
                if (reached < target && tallest) tallest->resize(tallest->color.width, target);
                // Frames with a fixed size are flagged too, which has no further effect on them.
                for (int k : rows[openRows[o]]) at(k).heightLocked = true;
                rowLocked[openRows[o]] = true;
            }
        }
    }
}

// Lays out one sheet. Rows from the manifest are kept and the frames fitted to them; without any,
// chooseRows picks the rows and no frame is resized.
SheetLayout layoutSheet(const SheetSpec& sheet, const std::map<std::string, SheetLayout>& done) {
    auto frames = decideColorRects(sheet, done);
    std::vector<SheetSize> sizes;
    for (const auto& w : frames) sizes.push_back({w.color.width, w.color.height});
    auto rows = sheet.rows;
    if (rows.empty()) {
        rows = chooseRows(sizes);
    } else {
        meetGivenPositions(rows, frames);
        // The sizes were taken before the resizing, so they are collected again for the packing.
        sizes.clear();
        for (const auto& w : frames) sizes.push_back({w.color.width, w.color.height});
    }
    const auto textures = packRows(rows, sizes);

    SheetLayout layout;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        // The whole rectangle is compared, so a wrong size is caught here as well as a wrong
        // position.
        if (f.fixedTexture && *f.fixedTexture != textures[i])
            throw LayoutError(where(sheet) + ": frame " + std::to_string(i + 1) +
                              " does not come out at its given texture rect; its packing rows cannot reach it");
        layout.table.frames.push_back(SpriteFrame{f.name, frames[i].color, textures[i], f.box, !f.untrimmed, false});
    }
    layout.extent = extentOf(textures);
    auto faults = tableFaults(layout.table);
    // Only the first fault is put into the message.
    if (!faults.empty()) throw LayoutError(where(sheet) + ": " + faults.front());
    return layout;
}

// The comparisons are strict, so frames that share an edge, as packed neighbours do, do not
// overlap.
bool overlaps(const SheetRect& a, const SheetRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Changes only A to Z, whatever the locale; other bytes stay as they are.
std::string lowered(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string frameText(std::size_t i) { return "frame " + std::to_string(i + 1); }

// The rectangles must read as rows packed from the top-left corner without gaps.
std::vector<std::string> shelfFaults(const std::vector<SheetRect>& rects) {
    // Groups by top edge, and the map yields the groups from the top down. A row with heights 30
    // and 42 at y 0 requires the next at 42. The check stops at the first fault, since later
    // positions depend on earlier ones.
    std::map<int, std::vector<SheetRect>> byTop;
    for (const auto& r : rects) byTop[r.y].push_back(r);
    int expectedTop = 0;
    for (auto& [top, row] : byTop) {
        if (top != expectedTop) return {"a packing row starts at y " + std::to_string(top) + " instead of " +
                                        std::to_string(expectedTop)};
        std::sort(row.begin(), row.end(), [](const SheetRect& a, const SheetRect& b) { return a.x < b.x; });
        int nextX = 0, tallest = 0;
        for (const auto& r : row) {
            if (r.x != nextX) return {"the packing row at y " + std::to_string(top) + " has a gap at x " +
                                      std::to_string(nextX)};
            nextX += r.width;
            tallest = std::max(tallest, r.height);
        }
        expectedTop = top + tallest;
    }
    return {};
}

}  // namespace

// Places frames left to right and starts each row below the tallest frame of the one before. The
// result is in frame order, not row order.
std::vector<SheetRect> packRows(const std::vector<std::vector<int>>& rows, const std::vector<SheetSize>& sizes) {
    std::vector<SheetRect> out(sizes.size());
    int top = 0;
    for (const auto& row : rows) {
        int x = 0, tallest = 0;
        for (int k : row) {
            // at rejects a frame number outside the sheet, 0 included, before the unchecked index
            // below uses it.
            const SheetSize& s = sizes.at(static_cast<std::size_t>(k - 1));
            out[static_cast<std::size_t>(k - 1)] = {x, top, s.width, s.height};
            x += s.width;
            tallest = std::max(tallest, s.height);
        }
        top += tallest;
    }
    return out;
}

// Tries every row width from the widest frame up to all frames side by side, capped at
// kMaxImageSide, and fills rows in frame order. Three 10 x 10 frames give 10 x 30 at limit 10, 20
// x 20 at limit 20 and 30 x 10 at limit 30, so limit 20 wins with its shorter long side. A frame
// wider than the cap leaves no limit to try, and the result is empty.
std::vector<std::vector<int>> chooseRows(const std::vector<SheetSize>& sizes) {
    int widest = 0, total = 0;
    for (const auto& s : sizes) {
        widest = std::max(widest, s.width);
        total += s.width;
    }
    std::vector<std::vector<int>> best;
    std::tuple<int, long, int> bestScore{};
    for (int limit = widest; limit <= std::min(total, kMaxImageSide); ++limit) {
        std::vector<std::vector<int>> rows(1);
        int used = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (!rows.back().empty() && used + sizes[i].width > limit) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(static_cast<int>(i + 1));
            used += sizes[i].width;
        }
        const SheetSize e = extentOf(packRows(rows, sizes));
        // The longer side counts first, then the area, then the limit, so that equal shapes
        // resolve to the narrowest limit and the choice is repeatable.
        const std::tuple<int, long, int> score{std::max(e.width, e.height), long(e.width) * e.height, limit};
        // bestScore starts at zeros, which no real score would beat, so the first candidate is
        // taken unconditionally.
        if (best.empty() || score < bestScore) {
            best = rows;
            bestScore = score;
        }
    }
    return best;
}

// Measured from the origin, so space left of or above the rectangles counts too.
SheetSize extentOf(const std::vector<SheetRect>& rects) {
    SheetSize e;
    for (const auto& r : rects) {
        e.width = std::max(e.width, r.x + r.width);
        e.height = std::max(e.height, r.y + r.height);
    }
    return e;
}

// Gathers the faults of all frames instead of stopping at the first; an empty result means the
// table passed.
std::vector<std::string> tableFaults(const engine::SpriteSheetData& table) {
    std::vector<std::string> faults;
    const auto& frames = table.frames;
    if (frames.size() < 2 || frames.size() > 16) faults.push_back("a table holds 2 to 16 frames");
    std::vector<SheetRect> textures;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SpriteFrame& f = frames[i];
        const SheetRect& c = f.spriteColorRect;
        const SheetSize& box = f.spriteSourceSize;
        textures.push_back(f.textureRect);
        // The comparison is strict, so two equal names are a fault too.
        if (i > 0 && !(frames[i - 1].name < f.name)) faults.push_back(frameText(i) + " is not in name order");
        // "B" before "a" is right by byte value but wrong once case is ignored. Requiring both
        // orders also rules out names that differ only in case.
        if (i > 0 && !(lowered(frames[i - 1].name) < lowered(f.name)))
            faults.push_back(frameText(i) + " is out of name order when case is ignored");
        if (f.textureRotated) faults.push_back(frameText(i) + " is rotated");
        if (c.width != f.textureRect.width || c.height != f.textureRect.height)
            faults.push_back(frameText(i) + ": colour and texture sizes differ");
        if (c.x < 0 || c.y < 0 || f.textureRect.x < 0 || f.textureRect.y < 0)
            faults.push_back(frameText(i) + " has a negative offset");
        if (c.width < 1 || c.height < 1 || box.width < 1 || box.height < 1)
            faults.push_back(frameText(i) + " has an empty rectangle");
        if (c.x + c.width > box.width + kMaxOverhang || c.y + c.height > box.height + kMaxOverhang)
            faults.push_back(frameText(i) + " overhangs its box by more than " + std::to_string(kMaxOverhang));
        const SheetRect whole{0, 0, box.width, box.height};
        // The trimmed flag has to agree with the rectangle: an untrimmed frame equals its box
        // exactly, and a trimmed one leaves at least part of it uncovered.
        const bool coversBox = c.x <= 0 && c.y <= 0 && c.x + c.width >= box.width && c.y + c.height >= box.height;
        if (!f.spriteTrimmed && c != whole) faults.push_back(frameText(i) + " is untrimmed but does not fill its box");
        if (f.spriteTrimmed && coversBox) faults.push_back(frameText(i) + " is trimmed but covers its whole box");
        // Looking only at earlier frames tests each pair once.
        for (std::size_t j = 0; j < i; ++j)
            if (overlaps(frames[j].textureRect, f.textureRect))
                faults.push_back(frameText(i) + " overlaps " + frameText(j) + " in the image");
    }
    const SheetSize e = extentOf(textures);
    if (e.width > kMaxImageSide || e.height > kMaxImageSide) faults.push_back("the image exceeds 1024 x 1024");
    auto shelf = shelfFaults(textures);
    faults.insert(faults.end(), shelf.begin(), shelf.end());
    return faults;
}

std::vector<SheetLayout> layoutSheets(const std::vector<SheetSpec>& sheets) {
    // Holds finished sheets by name for later ones to copy from. With a repeated name, emplace
    // keeps the first, while both still appear in the output, which stays in step with the input.
    std::map<std::string, SheetLayout> done;
    std::vector<SheetLayout> out;
    for (const auto& sheet : sheets) {
        out.push_back(layoutSheet(sheet, done));
        done.emplace(sheet.name, out.back());
    }
    return out;
}

}  // namespace sheetgen
