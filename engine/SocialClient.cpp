/*
 * Holds two social clients: one stores a posted photo and its caption in the outbox, the other
 * records calls and gives scripted answers. In both, login stores the listener, and events reach
 * it through poster_ instead of a direct call. In the local client, request checks for a listener
 * and the supported route, postPhoto does the file work and returns an event, and answer posts it.
 * A local request therefore needs an earlier login.
 */
#include "engine/SocialClient.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Pads to at least four digits, so 7 gives "0007". kMaxPosts keeps the numbers used from reaching
// five.
std::string postNumber(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// Looks at the text alone, not the disk: "a..b.jpg" passes, "a/../b.jpg" does not. The cast
// matters where char is signed, since UTF-8 bytes would be negative there and be refused as
// control characters.
bool plainRelative(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    const fs::path path(name);
    if (path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Compares whole path components, so "/x/assets2/p.jpg" is not within "/x/assets" although the
// text begins alike. Both paths must already be canonical.
bool within(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r) return false;
    return true;
}

}  // namespace

LocalSocialClient::LocalSocialClient(Files& files, fs::path assetsRoot, Poster poster, Log& log)
    : files_(files), assetsRoot_(std::move(assetsRoot)), poster_(std::move(poster)), log_(log) {}

void LocalSocialClient::login(const std::string& appId, const std::vector<std::string>&, SocialListener listener) {
    // Stored before the check, because the error answer goes to this listener too.
    listener_ = std::move(listener);
    if (appId.empty())
        answer({"error", "The application identifier is not set."});
    else
        answer({"login", ""});
}

void LocalSocialClient::request(const std::string& path, const std::string& method, const SocialParams& params) {
    if (!listener_) {
        log_.line("social: request before any login, dropped");
        return;
    }
    if (path != "me/photos" || method != "POST") {
        answer({"error", "unsupported request"});
        return;
    }
    answer(postPhoto(params));
}

void LocalSocialClient::answer(SocialEvent event) {
    // The closure holds its own copy of the listener and does not use this, so a later login
    // cannot redirect an answer already posted.
    poster_([listener = listener_, event = std::move(event)] {
        if (listener) listener(event);
    });
}

bool LocalSocialClient::insideAssets(const std::string& source, fs::path& resolved) const {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(assetsRoot_, ec);
    if (ec) return false;
    // Joining with an absolute source would discard the root, so plainRelative has to run first.
    // The weak form accepts a missing file, which postPhoto then reports as not found.
    resolved = fs::weakly_canonical(assetsRoot_ / source, ec);
    // A link inside the assets may point elsewhere; the resolved file must
    // still lie under the root.
    return !ec && within(root, resolved);
}

SocialEvent LocalSocialClient::postPhoto(const SocialParams& params) {
    fs::path picture;
    if (!plainRelative(params.source) || !insideAssets(params.source, picture)) {
        log_.line("social: refused a picture path outside the assets");
        return {"error", "picture path refused"};
    }
    std::error_code ec;
    if (!fs::is_regular_file(picture, ec)) return {"error", "picture not found: " + params.source};

    int n = 1;
    // Either file occupies a number: with 0001.jpg and 0002.txt present, n becomes 3. A full
    // outbox ends the loop at kMaxPosts + 1.
    while (n <= kMaxPosts && (files_.exists("outbox/" + postNumber(n) + ".jpg") ||
                              files_.exists("outbox/" + postNumber(n) + ".txt")))
        ++n;
    if (n > kMaxPosts) return {"error", "the outbox is full"};

    const std::string stem = "outbox/" + postNumber(n);
    if (!files_.copyIn(picture, stem + ".jpg")) return {"error", "the photo could not be stored"};
    // The answer says the post is stored, so it must be on disk, not pending.
    if (!files_.writeWhole(stem + ".txt", params.message + "\n") || !files_.commitNow(stem + ".jpg") ||
        !files_.commitNow(stem + ".txt")) {
        // Both files are removed so that a half-stored post does not keep its number occupied.
        files_.remove(stem + ".jpg");
        files_.remove(stem + ".txt");
        return {"error", "the photo could not be stored"};
    }
    log_.line("social: posted " + stem + ".jpg");
    return {"request", postNumber(n)};
}

void FakeSocialClient::login(const std::string&, const std::vector<std::string>& permissions,
                             SocialListener listener) {
    ++logins_;
    lastPermissions_ = permissions;
    listener_ = std::move(listener);
    answer(loginAnswers_, {"login", ""});
}

void FakeSocialClient::request(const std::string& path, const std::string& method, const SocialParams& params) {
    // Recorded even without a login; the answer is then posted with an empty listener and reaches
    // nobody.
    requests_.push_back({path, method, params});
    answer(requestAnswers_, {"request", ""});
}

// Takes one scripted event per call, oldest first, and uses the fallback once the queue is empty.
// Logins and requests have separate queues.
void FakeSocialClient::answer(std::deque<SocialEvent>& scripted, SocialEvent fallback) {
    SocialEvent event = std::move(fallback);
    if (!scripted.empty()) {
        event = std::move(scripted.front());
        scripted.pop_front();
    }
    poster_([listener = listener_, event = std::move(event)] {
        if (listener) listener(event);
    });
}

}  // namespace engine
