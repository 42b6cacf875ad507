// Saves grabs of the window's states, for comparing its look before and
// after a change (not a test):
//   window_look OUT-DIR
// Start state, a choice held down, the hint, Beginner, Numbers, two message
// boxes, the window after a try and About, each as OUT-DIR/<state>.png at the
// screen's device pixel ratio (QT_SCALE_FACTOR sets it).
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "engine/module1.h"
#include "engine/random.h"
#include "links/links.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/form1.h"
#include "ui/forms/messageboxes.h"
#include "ui/platform/application.h"
#include "ui/platform/platform.h"

namespace {

// The same draws at every run.
class FixedRandom final : public quorvane::RandomSource {
public:
    void randomize() override {}
    float rnd() override { return mt_.rnd(); }

private:
    quorvane::MtRandom mt_{12345u};
};

class NoOpener final : public quorvane::UrlOpener {
public:
    void openUrl(const QUrl&) override {}
};

QString outDir;

void save(QWidget* w, const QString& state)
{
    w->grab().save(outDir + QLatin1Char('/') + state + QStringLiteral(".png"));
}

// How long a window may take to show: a first start of a program under a
// fresh wine, on a busy machine, takes seconds. Only a hang runs this out.
constexpr int kShowTimeoutMs = 60000;

// Grabs the modal window about to open once it shows, then closes it.
void grabNextModal(const QString& state)
{
    QTimer::singleShot(0, [state] {
        QWidget* modal = QApplication::activeModalWidget();
        if (QTest::qWaitForWindowExposed(modal, kShowTimeoutMs))
            save(modal, state);
        modal->close();
    });
}

// The real message boxes and hint, each grabbed while open.
class GrabbedBoxes final : public quorvane::MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, quorvane::MessageIcon icon, const QString& title,
              const QString& description) override
    {
        grabNextModal(QStringLiteral("msgbox-%1").arg(++shown_));
        real_.show(parent, text, icon, title, description);
    }

private:
    quorvane::QtMessageBoxes real_;
    int shown_ = 0;
};

class GrabbedDialogs final : public quorvane::Dialogs {
public:
    GrabbedDialogs(quorvane::Module1& module, quorvane::Links& links) : real_(module, links) {}
    void showHint(QWidget* owner) override
    {
        grabNextModal(QStringLiteral("hint"));
        real_.showHint(owner);
    }
    void showAbout() override { real_.showAbout(); }

private:
    quorvane::AppDialogs real_;
};

}  // namespace

int main(int argc, char* argv[])
{
    quorvane::platform::beforeApplication();
    QApplication app(argc, argv);
    quorvane::setUpApplication();
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);

    quorvane::Module1 module1;
    FixedRandom random;
    NoOpener opener;
    quorvane::Links links(opener);
    GrabbedBoxes boxes;
    GrabbedDialogs dialogs(module1, links);
    quorvane::Form1 form1(random, module1, links, boxes, dialogs, QLocale().decimalPoint().toStdString());
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1, kShowTimeoutMs))
        return 1;
    save(&form1, QStringLiteral("start"));

    auto* choice = form1.findChild<QRadioButton*>(QStringLiteral("optName(3)"));
    const QPoint onIndicator(6, choice->height() / 2);
    QTest::mousePress(choice, Qt::LeftButton, {}, onIndicator);
    save(&form1, QStringLiteral("pressed"));
    QTest::mouseRelease(choice, Qt::LeftButton, {}, onIndicator);

    const auto click = [&](const char* name) {
        QTest::mouseClick(form1.findChild<QRadioButton*>(QLatin1String(name)), Qt::LeftButton, {}, onIndicator);
    };
    click("optSkill(0)");
    save(&form1, QStringLiteral("beginner"));
    click("optScenario(2)");
    save(&form1, QStringLiteral("numbers"));

    // A try without a choice, then one with a choice.
    auto* check = form1.findChild<QPushButton*>(QStringLiteral("cmdAns"));
    QTest::mouseClick(check, Qt::LeftButton);
    click("optName(2)");
    QTest::mouseClick(check, Qt::LeftButton);
    save(&form1, QStringLiteral("after-try"));

    dialogs.showAbout();
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmAbout"))
            about = w;
    if (!QTest::qWaitForWindowExposed(about, kShowTimeoutMs))
        return 1;
    save(about, QStringLiteral("about"));
    about->close();
    return 0;
}
