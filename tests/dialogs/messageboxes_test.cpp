/*
 * Checks that QtMessageBoxes::show puts up one application-modal QMessageBox over the given parent
 * and maps each MessageIcon to a Qt icon. When the title is empty it should use the application
 * name. A zero-delay timer queued before show fires inside the box's own loop, inspects the active
 * modal widget and presses Return. That lets show return, so the test can check that the callback
 * ran and no modal is left.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "modal.h"
#include "ui/forms/messageboxes.h"

using namespace quorvane;

// Guards against a box with the wrong icon, a missing application title, a
// second button, or one that leaves other windows usable.
TEST(QtMessageBoxes, OneOkAnIconAndTheTitle)
{
    struct Case {
        MessageIcon icon;
        QString title;
        QMessageBox::Icon shownIcon;
        QString shownTitle;
    };
    // Exclamation appears as Qt's Warning icon, and an empty title becomes the application name.
    const Case cases[] = {
        {MessageIcon::Critical, QString(), QMessageBox::Critical, QStringLiteral("Quorvane")},
        {MessageIcon::Information, QStringLiteral("Check"), QMessageBox::Information,
         QStringLiteral("Check")},
        {MessageIcon::Exclamation, QString(), QMessageBox::Warning, QStringLiteral("Quorvane")},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle.toStdString());
        QMessageBox* seen = nullptr;
        // QTimer::singleShot finds the box through the modal answerer.
        auto ran = std::make_shared<bool>(false);
        QTimer::singleShot(0, [&, ran] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no box is active, this assertion leaves the callback early with *ran still false,
            // and the check after show reports it.
            ASSERT_TRUE(box);
            *ran = true;
            seen = box;
            EXPECT_EQ(box->icon(), c.shownIcon);
            EXPECT_EQ(box->windowTitle(), c.shownTitle);
            EXPECT_EQ(box->text(), QStringLiteral("Wrong !\r\nline two"));
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(box->parentWidget(), &parent);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtMessageBoxes().show(&parent, QStringLiteral("Wrong !\r\nline two"), c.icon, c.title, QString());
        EXPECT_TRUE(*ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
