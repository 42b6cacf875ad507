#pragma once
// A real Form1 built on recording doubles, shown offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QApplication>
#include <memory>
#include <type_traits>

#include "engine/module1.h"
#include "tests/window/doubles.h"
#include "ui/controls/imagelist.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {

// Form_Load draws three values: the skill teaser (k), the Numbers teaser it
// shows because no scenario is selected yet, and the Tarot teaser.
constexpr float kStartTeaserDraw = (6.0f + 0.5f) / 12.0f;  // Tarot picture 7

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        random.push({0.0f, 0.0f, kStartTeaserDraw});
        form = std::make_unique<Form1>(random, module, links, boxes, dialogs, ".");
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }

    template <class T = QWidget>
    T* child(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QRadioButton* option(const char* group, int i) const
    {
        return child<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
    }
    QAction* action(const QString& name) const
    {
        QAction* a = form->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    QString text(const char* label) const { return child<QLabel>(QLatin1String(label))->text(); }

    // Clicks on the option's round indicator, which always belongs to it.
    static void clickOption(QRadioButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void clickLabel(QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, 3)); }

    const QPixmap& picture(int list, int number) const
    {
        auto* images = form->findChild<ImageList*>(QStringLiteral("ImageList1(%1)").arg(list));
        EXPECT_NE(images, nullptr);
        return images->ListImages().Item(static_cast<Integer>(number)).Picture();
    }
    qint64 shownPictureKey() const { return child<QLabel>(QStringLiteral("Picture1"))->pixmap().cacheKey(); }
    bool pictureShown() const { return !child<QLabel>(QStringLiteral("Picture1"))->pixmap().isNull(); }

    // The names of the six entries that carry a check mark now.
    std::vector<std::string> markedEntries() const
    {
        std::vector<std::string> marked;
        for (const char* name : {"mnuTarot", "mnuSunsigns", "mnuNumbers", "mnuSkill0", "mnuSkill1", "mnuSkill2"})
            if (action(QLatin1String(name))->isChecked())
                marked.emplace_back(name);
        return marked;
    }

    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    RecordingMessageBoxes boxes;
    CountingDialogs dialogs;
    std::unique_ptr<Form1> form;
};

// The window with the real message boxes, made the active window as a user's
// click would: keys reach it, and a box opens and closes as it does for a
// player. DialogsT is CountingDialogs, or AppDialogs for the real ones.
template <class DialogsT>
class ActiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        random.push({0.0f, 0.0f, kStartTeaserDraw});
        form = std::make_unique<Form1>(random, module, links, boxes, dialogs, ".");
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { form.reset(); }

    ScriptedRandom random;
    Module1 module;
    RecordingUrlOpener opener;
    Links links{opener};
    QtMessageBoxes boxes;
    DialogsT dialogs = makeDialogs(module, links);
    std::unique_ptr<Form1> form;

private:
    static DialogsT makeDialogs(Module1& m, Links& l)
    {
        if constexpr (std::is_constructible_v<DialogsT, Module1&, Links&>)
            return DialogsT(m, l);
        else
            return DialogsT();
    }
};

}  // namespace quorvane::testing
