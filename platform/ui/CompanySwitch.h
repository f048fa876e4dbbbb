#pragma once
// A company switch and the open windows that show the selected company's data. Each such
// window (the company profile, the employee record windows) is a follower while it exists:
// before the switch each is asked whether it may let its company go (a window holding
// edits asks the user; No keeps the company and the edits), after it each follows (reads
// again under the new company, or closes when it has nothing to show there).

#include <functional>

class CompanyFollower {
public:
    CompanyFollower();
    virtual ~CompanyFollower();
    CompanyFollower(const CompanyFollower&) = delete;
    CompanyFollower& operator=(const CompanyFollower&) = delete;

    // False keeps the company as it is (the user kept the window's edits).
    virtual bool LeaveCompany() = 0;
    virtual void FollowCompany() = 0;
};

namespace CompanySwitch {
// Asks every follower, runs `change` (false: the switch failed and nothing changed), then
// has every follower still there follow. False when a follower or the change refused.
bool Run(const std::function<bool()>& change);
}
