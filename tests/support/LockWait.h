#pragma once
// Sets how long a lock held by another user is waited for, for as long as the
// object lives.
#include "platform/db/Connection.h"

namespace tw::test {

class LockWait {
public:
    explicit LockWait(int milliseconds) : before_(db::Connection::lockWait()) { db::Connection::setLockWait(milliseconds); }
    ~LockWait() { db::Connection::setLockWait(before_); }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

private:
    int before_;
};

}  // namespace tw::test
