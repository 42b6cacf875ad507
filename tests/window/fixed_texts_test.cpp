// Every fixed caption, title and menu entry of the three windows, letter for
// letter and in order. Captions are written as designed: in a label "&&"
// shows as one "&", on a button "&" marks its access key.
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

#include "tests/window/qstring_printer.h"
#include "tests/window/window_fixture.h"
#include "ui/forms/frmabout.h"
#include "ui/forms/frmmsg.h"

namespace quorvane::testing {
namespace {

struct Caption {
    const char* object;
    const char* caption;
};

QString shownLabelText(const char* caption)
{
    return QString::fromUtf8(caption).replace(QLatin1String("&&"), QLatin1String("&"));
}

// The caption a control carries, in the notation of the design table.
void expectCaptions(QWidget* window, std::initializer_list<Caption> table)
{
    for (const Caption& c : table) {
        QWidget* w = window->objectName() == QLatin1String(c.object)
                         ? window
                         : window->findChild<QWidget*>(QLatin1String(c.object));
        ASSERT_NE(w, nullptr) << c.object;
        if (w->isWindow())
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.object;
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.object;
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            EXPECT_EQ(frame->title(), QString::fromUtf8(c.caption)) << c.object;
        else if (auto* label = qobject_cast<QLabel*>(w))
            EXPECT_EQ(label->text(), shownLabelText(c.caption)) << c.object;
        else
            ADD_FAILURE() << c.object << " has no caption to compare";
    }
}

// The menu tree as "name: caption" lines, indented by depth; separators
// read "-".
void walk(const QList<QAction*>& actions, int depth, QStringList& out)
{
    for (QAction* a : actions) {
        const QString indent(depth * 2, QLatin1Char(' '));
        out << indent + a->objectName() + QStringLiteral(": ") + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (QMenu* sub = a->menu())
            walk(sub->actions(), depth + 1, out);
    }
}

// Guards against any change to a fixed text of the main window: a caption
// reworded, an ampersand doubled or lost, a menu entry moved or renamed.
TEST_F(WindowTest, FixedTextsAreAsDesigned)
{
    expectCaptions(form.get(), {
        {"Form1", "Quorvane v1.0"},
        {"cmdAns", "&Check My Ability"},
        {"Frame5", ""},
        {"cmdReset", "Donate"},
        {"cmdNav(1)", "Exit"},
        {"Label5", "Starloom. Click here to Visit Starloom"},
        {"Label4", "This Software is made by"},
        {"Label3", "Click Here for more info on Co-branding."},
        {"Label2", "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                   "Put your site's name &&  link here."},
        {"Frame4", "Choose Scenario"},
        {"optScenario(2)", "Numbers"},
        {"optScenario(1)", "Sun Signs"},
        {"optScenario(0)", "Tarot"},
        {"Frame3", "Set Skill Level"},
        {"optSkill(2)", "Advanced"},
        {"optSkill(1)", "Intermediate"},
        {"optSkill(0)", "Beginner"},
        {"Frame2", "Select An Option"},
        {"Frame1", "Picture"},
        {"Label6", "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. "
                   "Visit Starloom Now"},
    });

    QStringList menu;
    walk(form->menuBar()->actions(), 0, menu);
    const QStringList designed = {
        QStringLiteral("mnufile: File"),
        QStringLiteral("  mnuCS: Choose Scenario"),
        QStringLiteral("    mnuTarot: Tarot"),
        QStringLiteral("    mnuSunsigns: Sun Signs"),
        QStringLiteral("    mnuNumbers: Numbers"),
        QStringLiteral("  mnuSkill: Skill Level"),
        QStringLiteral("    mnuSkill0: Beginner"),
        QStringLiteral("    mnuSkill1: Intermediate"),
        QStringLiteral("    mnuSkill2: Advanced"),
        QStringLiteral("  mnublan: -"),
        QStringLiteral("  mnuG: Check My Ability"),
        QStringLiteral("  mnubla: -"),
        QStringLiteral("  mnuexit: Exit"),
        QStringLiteral("mnuHelp: Help"),
        QStringLiteral("  mnuH: Online Help"),
        QStringLiteral("  mnuurl: Visit Us Online"),
        QStringLiteral("  sep2: -"),
        QStringLiteral("  mnuCheckUpdate: Check For Update"),
        QStringLiteral("  mnublank: -"),
        QStringLiteral("  mnusoft: About Software"),
        QStringLiteral("mnuDonate: Donate"),
    };
    EXPECT_EQ(menu, designed);
}

// Guards against a changed text in either dialog.
TEST(DialogFixedTexts, FixedTextsAreAsDesigned)
{
    Module1 module;
    FrmMsg frmMsg(module, nullptr);
    expectCaptions(&frmMsg, {
        {"frmMsg", "Concentrate"},
        {"Command1", "&OK"},
        {"Check1", "Don't display this message again"},
        {"Label1", "Concentrate hard and make a choice"},
    });

    RecordingUrlOpener opener;
    Links links{opener};
    auto* about = new FrmAbout(links);
    expectCaptions(about, {
        {"frmAbout", "Quorvane v1.0"},
        {"cmdOK", "OK"},
        {"lblTitle", "Quorvane v1.0"},
        {"lblHomePage", "Click here to visit Starloom"},
        {"Label3", "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                   "Put your site's name &&  link here."},
        {"lblCoBrand", "Click Here for more info on Co-branding."},
    });
    // The description is fixed up to the rights notice, whose wording is
    // the program's own.
    const QString description = about->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    EXPECT_TRUE(description.startsWith(QStringLiteral(
        "Quorvane is an interesting software that helps you test your psychic abilities. Some of "
        "these abilities may be inborn and you may not be aware of it openly. This program will not "
        "only make your intuitive powers stronger, but also make you more sensitive to the spiritual "
        "world.  ")))
        << description.toStdString();
    delete about;
}

}  // namespace
}  // namespace quorvane::testing
