#include "CompanySwitch.h"

#include <QList>

namespace {
QList<CompanyFollower*>& followers()
{
    static QList<CompanyFollower*> all;
    return all;
}
} // namespace

CompanyFollower::CompanyFollower()
{
    followers().append(this);
}

CompanyFollower::~CompanyFollower()
{
    followers().removeAll(this);
}

bool CompanySwitch::Run(const std::function<bool()>& change)
{
    for (CompanyFollower* f : QList<CompanyFollower*>(followers()))
        if (followers().contains(f) && !f->LeaveCompany())
            return false;
    if (!change())
        return false;
    // A follower may close itself (and others with it) while it follows: each is taken only
    // while it still exists.
    const QList<CompanyFollower*> before = followers();
    for (CompanyFollower* f : before)
        if (followers().contains(f))
            f->FollowCompany();
    return true;
}
