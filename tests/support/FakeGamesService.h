// A games service the test signs in and out by hand; it records reports and keeps sign-in answers waiting.
#pragma once

#include "engine/services/GamesService.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZtTest
{

class FakeGamesService : public Engine::Services::GamesService
{
  public:
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(std::function<void(bool)> _onComplete) override
    {
        ++signInRequests;
        if (throwOnSignIn)
            throw std::runtime_error("the service is not installed");
        pendingSignIn = std::move(_onComplete);
    }
    void ReportProgress(const std::string& _achievementId, double _progress,
                        std::function<void(bool)>) override
    {
        reports.push_back(_achievementId + "@" + std::to_string(static_cast<int>(_progress)));
    }

    bool signedIn = false;
    bool throwOnSignIn = false;
    int signInRequests = 0;
    std::function<void(bool)> pendingSignIn;
    std::vector<std::string> reports;
};

} // namespace ZtTest
