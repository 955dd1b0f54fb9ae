#pragma once
// The social-network client: log in, then post a photo with a caption. Its
// one listener gets every event, always in a later input phase. The local
// stand-in "posts" into the documents folder's outbox.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

// name "login" (the login completed), "request" (a request went through) or
// "error" (the login or a request failed, a missing picture included);
// response is the network's text.
struct SocialEvent {
    std::string name;
    std::string response;
};

using SocialListener = std::function<void(const SocialEvent&)>;

struct SocialParams {
    std::string message;
    std::string source;  // a picture, relative to the assets root
};

class SocialClient {
public:
    virtual ~SocialClient() = default;

    // The listener replaces an earlier one and gets the events of later
    // requests as well; a login's own answer always goes to the listener
    // given with that login, also when another login follows before it.
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       SocialListener listener) = 0;
    virtual void request(const std::string& path, const std::string& method, const SocialParams& params) = 0;
};

// "me/photos" with "POST" copies the picture to outbox/NNNN.jpg and the
// caption to outbox/NNNN.txt (NNNN the lowest number from 0001 with neither
// file present). The caption never becomes part of a file name, and the
// picture must lie inside the assets root.
class LocalSocialClient final : public SocialClient {
public:
    static constexpr int kMaxPosts = 9999;

    LocalSocialClient(Files& files, std::filesystem::path assetsRoot, Poster poster, Log& log);

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               SocialListener listener) override;
    void request(const std::string& path, const std::string& method, const SocialParams& params) override;

private:
    void answer(SocialEvent event);
    SocialEvent postPhoto(const SocialParams& params);
    bool insideAssets(const std::string& source, std::filesystem::path& resolved) const;

    Files& files_;
    std::filesystem::path assetsRoot_;
    Poster poster_;
    Log& log_;
    SocialListener listener_;
};

// For tests: answers a login with "login" and a request with "request" unless
// an answer was scripted; records every call.
class FakeSocialClient final : public SocialClient {
public:
    struct Request {
        std::string path;
        std::string method;
        SocialParams params;
    };

    explicit FakeSocialClient(Poster poster) : poster_(std::move(poster)) {}

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               SocialListener listener) override;
    void request(const std::string& path, const std::string& method, const SocialParams& params) override;

    void scriptLogin(SocialEvent answer) { loginAnswers_.push_back(std::move(answer)); }
    void scriptRequest(SocialEvent answer) { requestAnswers_.push_back(std::move(answer)); }

    int logins() const { return logins_; }
    const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }
    const std::vector<Request>& requests() const { return requests_; }

private:
    void answer(std::deque<SocialEvent>& scripted, SocialEvent fallback);

    Poster poster_;
    SocialListener listener_;
    std::deque<SocialEvent> loginAnswers_;
    std::deque<SocialEvent> requestAnswers_;
    int logins_ = 0;
    std::vector<std::string> lastPermissions_;
    std::vector<Request> requests_;
};

}  // namespace engine
