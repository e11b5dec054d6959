// Where the real-window tests find their X server.
#pragma once

#include <QStandardPaths>

#include <gtest/gtest.h>

// In a real-window test: `pfad` := the path of Xvfb. Without one the test is skipped on a
// developer's machine and fails under CI (CI=true), whose set-up installs it.
#define XVFB_ODER_UEBERSPRINGEN(pfad)                                   \
    const QString pfad = QStandardPaths::findExecutable("Xvfb");        \
    if (pfad.isEmpty()) {                                               \
        if (qgetenv("CI") == "true") FAIL() << "Xvfb is not installed"; \
        GTEST_SKIP() << "Xvfb is not installed";                        \
    }
