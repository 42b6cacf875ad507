// The window's layout at 96 dots per inch: every control in its container
// and place, in its stacking and tab order.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>

#include "tests/window/window_fixture.h"
#include "ui/controls/icons.h"

namespace quorvane::testing {
namespace {

struct Place {
    const char* name;
    const char* container;  // nullptr: the client area
    QRect rect;             // pixels; an empty size means "fits its caption"
};

std::vector<Place> layoutPlaces()
{
    std::vector<Place> places = {
        {"cmdAns", nullptr, {388, 256, 93, 53}},
        {"Frame5", nullptr, {-20, 314, 625, 75}},
        {"cmdReset", "Frame5", {370, 30, 73, 21}},
        {"cmdNav(1)", "Frame5", {446, 30, 73, 21}},
        {"Label5", "Frame5", {26, 38, 337, 17}},
        {"Label4", "Frame5", {242, 24, 0, 0}},
        {"Label3", "Frame5", {52, 24, 0, 0}},
        {"Label2", "Frame5", {26, 12, 489, 29}},
        {"Frame4", nullptr, {168, 32, 165, 79}},
        {"optScenario(2)", "Frame4", {14, 54, 75, 19}},
        {"optScenario(1)", "Frame4", {14, 35, 75, 19}},
        {"optScenario(0)", "Frame4", {14, 16, 61, 19}},
        {"Frame3", nullptr, {336, 32, 165, 79}},
        {"optSkill(2)", "Frame3", {10, 58, 71, 15}},
        {"optSkill(1)", "Frame3", {10, 39, 79, 15}},
        {"optSkill(0)", "Frame3", {10, 20, 63, 15}},
        {"Frame2", nullptr, {168, 114, 333, 125}},
    };
    static const char* const names[] = {"optName(11)", "optName(10)", "optName(9)", "optName(8)",
                                        "optName(7)",  "optName(6)",  "optName(5)", "optName(4)",
                                        "optName(3)",  "optName(2)",  "optName(1)", "optName(0)"};
    for (int k = 0; k < 12; ++k) {
        const int i = 11 - k;
        places.push_back({names[k], "Frame2", {i < 6 ? 10 : 164, 18 + 17 * (i % 6), 119, 15}});
    }
    const std::vector<Place> rest = {
        {"Frame1", nullptr, {0, 32, 165, 279}},
        {"Picture1", "Frame1", {10, 20, 144, 252}},
        // Hidden at creation; NumberLabelSizesToItsCaptionAtItsCorner checks its fit.
        {"Label1", "Picture1", {18, 78, 108, 78}},
        {"Label6", nullptr, {90, 0, 338, 31}},
        {"lblInfo", nullptr, {196, 284, 159, 19}},
        {"lblScore", nullptr, {196, 254, 157, 17}},
    };
    places.insert(places.end(), rest.begin(), rest.end());
    return places;
}

// Guards against a control in the wrong container, place or size, or a
// self-sizing label that is not sized to its caption.
TEST_F(WindowTest, EveryControlSitsInItsPlace)
{
    ASSERT_EQ(form->logicalDpiX(), 96);
    for (const Place& p : layoutPlaces()) {
        SCOPED_TRACE(p.name);
        QWidget* w = child(QLatin1String(p.name));
        ASSERT_NE(w, nullptr);
        QWidget* container = p.container ? child(QLatin1String(p.container)) : form->centralWidget();
        EXPECT_EQ(w->parentWidget(), container);
        EXPECT_EQ(w->pos(), p.rect.topLeft());
        if (p.rect.size().isEmpty())
            EXPECT_EQ(w->size(), w->sizeHint());
        else
            EXPECT_EQ(w->size(), p.rect.size());
    }
}

// Guards against a resizable window, a minimise or maximise box, or a client
// area that the menu bar eats into.
TEST_F(WindowTest, WindowIsFixedWithCloseBoxOnly)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvane v1.0"));
    EXPECT_EQ(form->centralWidget()->size(), QSize(501, 370));
    EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->height());
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->size(), QSize(501, 370 + form->menuBar()->height()));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(form->parentWidget(), nullptr) << "its own task-bar button";
    const QList<QSize> iconSizes = form->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32))) << "the application icon";
}

// Guards against stacking that hides Label3 under Label2 or a frame over its
// options: within each container, controls listed first lie on top.
TEST_F(WindowTest, StackingFollowsTheTable)
{
    std::map<QWidget*, std::vector<QWidget*>> byContainer;
    for (const Place& p : layoutPlaces()) {
        QWidget* w = child(QLatin1String(p.name));
        byContainer[w->parentWidget()].push_back(w);
    }
    for (auto& [container, listed] : byContainer) {
        SCOPED_TRACE(container->objectName().toStdString());
        // children() runs bottom to top.
        std::vector<QWidget*> bottomToTop;
        for (QObject* o : container->children())
            if (std::find(listed.begin(), listed.end(), o) != listed.end())
                bottomToTop.push_back(static_cast<QWidget*>(o));
        std::reverse(listed.begin(), listed.end());
        EXPECT_EQ(bottomToTop, listed);
    }
    // A click on Label3's visible part reaches Label3, not Label2 below it.
    auto* label3 = child<QLabel>(QStringLiteral("Label3"));
    EXPECT_EQ(child(QStringLiteral("Frame5"))->childAt(label3->geometry().center()), label3);
}

// Guards against a focus chain that visits frames, labels or the picture box,
// or that skips or reorders the options and buttons.
TEST_F(WindowTest, FocusChainFollowsTheTable)
{
    std::vector<std::string> expected = {"optScenario(0)", "optScenario(1)", "optScenario(2)",
                                         "optSkill(0)",    "optSkill(1)",    "optSkill(2)"};
    for (int i = 0; i < 12; ++i)
        expected.push_back("optName(" + std::to_string(i) + ")");
    expected.insert(expected.end(), {"cmdAns", "cmdReset", "cmdNav(1)"});

    QWidget* first = option("optScenario", 0);
    std::vector<std::string> chain;
    QWidget* w = first;
    do {
        if (w->focusPolicy() != Qt::NoFocus)
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 40);
    EXPECT_EQ(chain, expected);

    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Picture1", "Label1", "Label2",
                             "Label3", "Label4", "Label5", "Label6", "lblInfo", "lblScore"})
        EXPECT_EQ(child(QLatin1String(name))->focusPolicy(), Qt::NoFocus) << name;
}

// Guards against Tab stopping at every option, or at an unselected one: each
// option group is one tab stop, at its selected option (at its first option
// while none is selected).
TEST_F(WindowTest, TabVisitsEachGroupAtItsSelection)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto tabWalk = [](int steps) {
        std::vector<std::string> visited;
        for (int i = 0; i < steps; ++i) {
            visited.push_back(QApplication::focusWidget()->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(tabWalk(7), (V{"optScenario(0)", "optSkill(2)", "optName(0)", "cmdAns", "cmdReset", "cmdNav(1)",
                             "optScenario(0)"}));

    clickOption(option("optName", 9));
    clickOption(option("optScenario", 1));  // a new series: no choice selected
    option("optScenario", 1)->setFocus();
    EXPECT_EQ(tabWalk(3), (V{"optScenario(1)", "optSkill(2)", "optName(0)"}));
    clickOption(option("optName", 9));
    option("optSkill", 2)->setFocus();
    EXPECT_EQ(tabWalk(2), (V{"optSkill(2)", "optName(9)"}));
}

// Guards against captions, fonts and colours other than the window's own.
TEST_F(WindowTest, CaptionsFontsAndColours)
{
    const QColor blue(0, 0, 255);
    auto colourOf = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
    auto* label2 = child<QLabel>(QStringLiteral("Label2"));
    EXPECT_EQ(label2->text(),
              QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                             "Put your site's name &  link here."));
    EXPECT_TRUE(label2->wordWrap());
    for (const char* link : {"Label3", "Label5", "Label6"}) {
        SCOPED_TRACE(link);
        auto* l = child<QLabel>(QLatin1String(link));
        EXPECT_EQ(colourOf(l), blue);
        EXPECT_TRUE(l->font().underline());
        EXPECT_EQ(l->cursor().shape(), Qt::BitmapCursor) << "the link pointer";
        EXPECT_EQ(l->cursor().hotSpot(), linkCursor().hotSpot());
    }
    EXPECT_TRUE(child(QStringLiteral("Label5"))->font().bold());
    EXPECT_TRUE(child(QStringLiteral("Label6"))->font().bold());
    EXPECT_FALSE(child(QStringLiteral("Label3"))->font().bold());
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label6"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblInfo"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblScore"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(child(QStringLiteral("lblScore"))->font().bold());
    EXPECT_TRUE(child(QStringLiteral("cmdAns"))->font().bold());
    EXPECT_TRUE(child(QStringLiteral("cmdReset"))->font().bold());
    EXPECT_FALSE(child(QStringLiteral("cmdNav(1)"))->font().bold());
    EXPECT_EQ(child<QPushButton>(QStringLiteral("cmdAns"))->text(), QStringLiteral("&Check My Ability"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("cmdReset"))->text(), QStringLiteral("Donate"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("cmdNav(1)"))->text(), QStringLiteral("Exit"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame4"))->title(), QStringLiteral("Choose Scenario"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame3"))->title(), QStringLiteral("Set Skill Level"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Select An Option"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Picture"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame5"))->title(), QString());

    auto* label1 = child<QLabel>(QStringLiteral("Label1"));
    EXPECT_EQ(colourOf(label1), QColor(Qt::white));
    EXPECT_EQ(label1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(label1->font().bold());
}

// Guards against a footer frame whose side or bottom edges show, or whose
// top edge does not run across the whole window.
TEST_F(WindowTest, FooterFrameShowsOnlyItsTopEdge)
{
    const QImage client = form->centralWidget()->grab().toImage();
    ASSERT_EQ(client.size(), QSize(501, 370));
    const QRgb line = child(QStringLiteral("Frame5"))->palette().color(QPalette::WindowText).rgb();
    for (int x = 0; x < 501; ++x)
        ASSERT_EQ(client.pixel(x, 314), line) << "x = " << x;
    for (int y = 316; y < 370; ++y) {
        EXPECT_NE(client.pixel(0, y), line) << "y = " << y;
        EXPECT_NE(client.pixel(500, y), line) << "y = " << y;
    }
    for (int x = 0; x < 501; x += 25)
        EXPECT_NE(client.pixel(x, 369), line) << "x = " << x;
}

// Guards against a picture box that scales or moves the picture, changes
// its outer size, or keeps old pixels when cleared.
TEST_F(WindowTest, PictureBoxShowsThePictureAtPixelSize)
{
    auto* box = child<QLabel>(QStringLiteral("Picture1"));
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage stored = picture(0, 7).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(stored.size(), QSize(142, 250));
    EXPECT_EQ(box->size(), QSize(144, 252));
    EXPECT_EQ(shown.copy(1, 1, 142, 250), stored);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(143, 251), qRgb(0, 0, 0));

    form->clearPicture();
    const QImage cleared = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage black(cleared.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(cleared, black);
    EXPECT_EQ(box->size(), QSize(144, 252));
}

// Guards against Label1 growing from the wrong corner or keeping a stale
// size when a number teaser replaces another caption.
TEST_F(WindowTest, NumberLabelSizesToItsCaptionAtItsCorner)
{
    auto* label1 = child<QLabel>(QStringLiteral("Label1"));
    for (int n : {11, 0, 4}) {
        random.push({0.0f, ScriptedRandom::forPick(n, 12)});
        if (!option("optScenario", 2)->isChecked())
            clickOption(option("optScenario", 2));
        else
            clickOption(option("optSkill", n % 3 == 0 ? 0 : 1));
        SCOPED_TRACE(label1->text().toStdString());
        EXPECT_TRUE(label1->isVisible());
        EXPECT_EQ(label1->pos(), QPoint(18, 78));
        EXPECT_EQ(label1->size(), label1->sizeHint());
    }
}

}  // namespace
}  // namespace quorvane::testing
