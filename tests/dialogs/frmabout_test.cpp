/*
 * Tests the About box that AppDialogs::showAbout opens: its layout and captions, its window kind,
 * how keys close it, its focus order, that only one box exists at a time, what its links open, and
 * that its texts stay the same. Each test reaches the box by its object name among the visible
 * top-level widgets, never through a returned pointer. The fixture's RecordingOpener logs every
 * page the Links object is asked to open. TearDown closes any box left open and runs pending
 * deferred deletions, so the next test starts with no box.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "engine/module1.h"
#include "links/links.h"
#include "recording_opener.h"
#include "ui/controls/icons.h"
#include "ui/controls/linklabel.h"
#include "ui/forms/dialogs.h"

using namespace quorvane;

namespace {

// Hidden widgets are skipped, so a box that has been closed but not yet deleted is not counted.
QList<QWidget*> openAbouts()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmAbout") && w->isVisible())
            found << w;
    return found;
}

// Members are built in the order they are declared: links takes opener and dialogs takes module
// and links, so these lines must keep this order.
struct FrmAboutTest : ::testing::Test {
    Module1 module;
    RecordingOpener opener;
    Links links{opener};
    AppDialogs dialogs{module, links};

    // Expects exactly one box, and returns nullptr when there is none so callers can stop at
    // ASSERT_TRUE. It waits for the window to be exposed so that geometry and focus are read from
    // a mapped window.
    QWidget* show()
    {
        dialogs.showAbout();
        const auto abouts = openAbouts();
        EXPECT_EQ(abouts.size(), 1);
        if (abouts.isEmpty())
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(abouts.front()));
        return abouts.front();
    }
    // Sending the DeferredDelete events destroys the closed boxes before the fixture's dialogs and
    // module go away.
    void TearDown() override
    {
        for (QWidget* w : openAbouts())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // findChild searches all descendants by object name. A missing name is reported but still
    // returns null, so each caller checks the result before using it.
    template <class T>
    static T* child(QWidget* about, const char* name)
    {
        auto* w = about->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

}  // namespace

// Guards against controls placed, named or captioned other than drawn, a
// description that no longer fits its six lines, and "&&" shown doubled.
TEST_F(FrmAboutTest, ControlsSitWhereDrawn)
{
    QWidget* about = show();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Quorvane v1.0"));
    EXPECT_EQ(about->size(), QSize(382, 237));
    // A minimum size equal to the maximum size means the user cannot resize the box.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());

    auto* ok = child<QPushButton>(about, "cmdOK");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->geometry(), QRect(286, 210, 84, 23));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());

    auto* pic = child<QLabel>(about, "picIcon");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->geometry(), QRect(16, 16, 36, 36));
    // A 36-pixel box with a 2-pixel frame on each side leaves 36 - 2*2 = 32 pixels, the size of
    // the 32x32 picture.
    EXPECT_EQ(pic->contentsRect(), QRect(2, 2, 32, 32));
    EXPECT_EQ(pic->frameShadow(), QFrame::Sunken);
    // The picture is present only when the resources hold the icon, so the size check below runs
    // only in that case.
    EXPECT_EQ(pic->pixmap().isNull(), appIconPicture().isNull());
    if (!pic->pixmap().isNull()) {
        EXPECT_EQ(pic->pixmap().size(), QSize(32, 32));
    }

    auto* title = child<QLabel>(about, "lblTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Quorvane v1.0"));
    EXPECT_EQ(title->pos(), QPoint(58, 16));
    EXPECT_EQ(title->height(), 13);
    // A width at least as large as the text's advance means the title is never clipped.
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    auto* desc = child<QLabel>(about, "Label1");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->geometry(), QRect(58, 34, 301, 81));
    EXPECT_TRUE(desc->wordWrap());
    EXPECT_TRUE(desc->text().startsWith(
        QStringLiteral("Quorvane is an interesting software that helps you test your psychic "
                       "abilities. ")));
    EXPECT_TRUE(desc->text().contains(QStringLiteral("spiritual world.  ")));
    EXPECT_TRUE(desc->text().contains(QStringLiteral("Starloom")));
    // The wrapped description must fit in 81 pixels: six lines of 13 pixels take 78.
    EXPECT_LE(desc->heightForWidth(301), 81);

    auto* cobrandText = child<QLabel>(about, "Label3");
    ASSERT_TRUE(cobrandText);
    EXPECT_EQ(cobrandText->geometry(), QRect(58, 150, 305, 29));
    // The caption's "&&" is shown as a single "&" and the two spaces after it stay, as labelText
    // does in the LinkLabel tests.
    EXPECT_EQ(cobrandText->text(),
              QStringLiteral("Co-brand this software for your site.  Increase loyalty and "
                             "traffic to your site. Put your site's name &  link here."));
    EXPECT_LE(cobrandText->heightForWidth(305), 29);

    struct Link {
        const char* name;
        QPoint pos;
        QString text;
    };
    for (const Link& l : {Link{"lblHomePage", {140, 120}, "Click here to visit Starloom"},
                          Link{"lblCoBrand", {174, 184}, "Click Here for more info on Co-branding."}}) {
        SCOPED_TRACE(l.name);
        auto* label = child<LinkLabel>(about, l.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->pos(), l.pos);
        EXPECT_EQ(label->height(), 13);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(l.text));
        // The box is 382 pixels wide, so its last pixel column is 381 and each link must end at or
        // before it.
        EXPECT_LE(label->geometry().right(), 381);
        EXPECT_TRUE(label->font().underline());
        EXPECT_FALSE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(label->cursor().shape(), linkCursor().shape());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }

    // Both rules start at x 16 and are 354 wide, so they end at column 369, inside the 382-pixel
    // box.
    for (auto [name, y] : {std::pair{"Line2(0)", 138}, std::pair{"Line2(1)", 204}}) {
        SCOPED_TRACE(name);
        auto* line = child<QFrame>(about, name);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->geometry(), QRect(16, y, 354, 1));
    }
}

// Guards against an About box with an owner or a task-bar button.
TEST_F(FrmAboutTest, IsAnOwnerlessToolWindow)
{
    QWidget* about = show();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_EQ(about->windowType(), Qt::Tool);
    // The box has no owner at the window-system level either, not only no parent widget.
    EXPECT_EQ(about->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(about->testAttribute(Qt::WA_QuitOnClose));
}

// Guards against Enter or Escape doing nothing when the focus is not on OK,
// and against the box surviving its closing.
TEST_F(FrmAboutTest, EnterAndEscapeCloseWhereverTheFocusIs)
{
    // Every pair of starting focus and key is tried, so the box closes whether the focus is on OK
    // or on the picture.
    for (const char* focus : {"cmdOK", "picIcon"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(focus) + (key == Qt::Key_Return ? " Enter" : " Escape"));
            QPointer<QWidget> about = show();
            ASSERT_TRUE(about);
            QWidget* target = child<QWidget>(about, focus);
            target->setFocus();
            ASSERT_EQ(about->focusWidget(), target);
            QTest::keyClick(target, key);
            EXPECT_FALSE(about->isVisible());
            // The box is deleted only when the posted DeferredDelete events run, so the QPointer
            // is checked after this call.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(about.isNull());
        }
    }
}

// Guards against a focus order that reaches the links (which must be mouse
// only) or misses the picture box, and against OK not holding the first focus.
TEST_F(FrmAboutTest, TabVisitsOnlyOkAndThePicture)
{
    QWidget* about = show();
    ASSERT_TRUE(about);
    auto* ok = child<QWidget>(about, "cmdOK");
    auto* pic = child<QWidget>(about, "picIcon");
    EXPECT_EQ(about->focusWidget(), ok);
    // Two presses of Tab bring the focus back to OK, which proves the focus order has exactly two
    // stops.
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(about->focusWidget(), pic);
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(about->focusWidget(), ok);
}

// Guards against a second "About Software" opening a second box.
TEST_F(FrmAboutTest, TwoShowingsGiveOneDialog)
{
    QWidget* first = show();
    ASSERT_TRUE(first);
    QWidget* second = show();
    EXPECT_EQ(first, second);
    EXPECT_EQ(openAbouts().size(), 1);
    // Once closed, the next showing builds a new one.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openAbouts().isEmpty());
    EXPECT_TRUE(show());
}

// Guards against links that open a wrong page, open once only, close the box,
// or can be followed from the keyboard.
TEST_F(FrmAboutTest, LinksOpenTheirPagesOnEveryClickAndLeaveTheBoxOpen)
{
    QWidget* about = show();
    ASSERT_TRUE(about);
    const QString home = publisherSite();
    const QString cobrand = publisherSite() + QStringLiteral("/co-brand.html");

    auto* homeLink = child<QWidget>(about, "lblHomePage");
    auto* cobrandLink = child<QWidget>(about, "lblCoBrand");
    QTest::mouseClick(homeLink, Qt::LeftButton);
    QTest::mouseClick(cobrandLink, Qt::LeftButton);
    QTest::mouseClick(homeLink, Qt::LeftButton);
    // The opener keeps every request in order, duplicates included, so three clicks give three
    // entries.
    EXPECT_EQ(opener.opened, QStringList({home, cobrand, home}));
    EXPECT_TRUE(about->isVisible());

    // Keys sent to a link do nothing; Tab never reaches one anyway.
    QTest::keyClick(homeLink, Qt::Key_Space);
    // A right click must not open a page either, so the count stays at three.
    QTest::mouseClick(cobrandLink, Qt::RightButton);
    EXPECT_EQ(opener.opened.size(), 3);
}

// Guards against texts that change from one showing to the next.
TEST_F(FrmAboutTest, SameTextsAtEveryShowing)
{
    // Collects the window title and "name=text" for every QLabel child, in the order findChildren
    // returns them.
    auto texts = [](QWidget* about) {
        QStringList all{about->windowTitle()};
        for (QLabel* l : about->findChildren<QLabel*>())
            all << l->objectName() + QLatin1Char('=') + l->text();
        return all;
    };
    QWidget* about = show();
    ASSERT_TRUE(about);
    const QStringList first = texts(about);
    // The flag is changed between the two showings, so the texts are shown not to depend on it.
    module.blnNoHint = kTrue;
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    about = show();
    ASSERT_TRUE(about);
    EXPECT_EQ(texts(about), first);
}
