// The worker of support/LeftLog.h: leaves a database with its log or
// journal, as a program that stopped half way does.
#include "support/LeftLog.h"

namespace {

TEST(LeftLogWorker, Run) {
    const QString mode = qEnvironmentVariable(tw::test::LeftLogVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by the tests that leave a log (support/LeftLog.h)";
    tw::test::leaveLogAndStop(qEnvironmentVariable(tw::test::LeftLogFileVar), mode);
}

}  // namespace
