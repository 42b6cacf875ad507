#pragma once
// Answers a modal dialog from inside its own loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Schedules action for the modal dialog that the next call opens. The caller
// checks *ran afterwards: a dialog that never opened leaves it false.
inline std::shared_ptr<bool> answerModal(const QString& objectName,
                                         std::function<void(QDialog*)> action)
{
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [=] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->objectName() != objectName) {
            ADD_FAILURE() << "no modal " << objectName.toStdString() << " open";
            return;
        }
        *ran = true;
        // Keys reach a window only once the window system made it active.
        EXPECT_TRUE(QTest::qWaitFor([dlg] { return QApplication::activeWindow() == dlg; }));
        action(dlg);
    });
    return ran;
}
