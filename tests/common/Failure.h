#pragma once

#include <QString>
#include <QtTest>
#include <functional>

namespace quorvel::test {

// How a helper reports a fault it meets: by default the running Qt test fails; a program that
// runs outside Qt Test passes its own.
using TFail = std::function<void(const QString& why)>;

inline void FailTheTest(const QString& why) {
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace quorvel::test
