#pragma once
// A test that needs a process of its own starts this test program again as
// a worker: the worker's test, selected by an environment variable, runs on
// the headless screen a configuration file gives it, or on a display of the
// test's own.
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace tw::test {

// Runs the test `filter` with `workerVar` set in the environment `env` and
// checks that it passed; its output is shown when it did not.
inline void expectWorkerPassesIn(const char* workerVar, const QString& filter, QProcessEnvironment env) {
    QProcess worker;
    env.insert(QString::fromLatin1(workerVar), QStringLiteral("1"));
    worker.setProcessEnvironment(env);
    worker.setProcessChannelMode(QProcess::MergedChannels);
    worker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(worker.waitForStarted(10000));
    ASSERT_TRUE(worker.waitForFinished(240000));
    const QString out = QString::fromLocal8Bit(worker.readAll());
    EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(worker.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

// Runs the test `filter` with `workerVar` set, on the headless screen of
// `screenConfig` (its size, "1024x768", given as TW_SCREEN), and checks that
// it passed; its output is shown when it did not.
inline void expectWorkerPasses(const char* workerVar, const QString& filter, const QString& screenConfig,
                               const char* screenSize) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenConfig);
    env.insert(QStringLiteral("TW_SCREEN"), QString::fromLatin1(screenSize));
    expectWorkerPassesIn(workerVar, filter, env);
}

}  // namespace tw::test
