// What a screen reader hears, read through Qt's accessibility interface.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "engine/catalogue.h"
#include "tests/window/qstring_printer.h"
#include "tests/window/window_fixture.h"
#include "ui/forms/frmabout.h"
#include "ui/forms/frmmsg.h"
#include "ui/forms/messageboxes.h"

namespace quorvane::testing {
namespace {

struct Heard {
    QAccessible::Role role;
    QString name;
};

Heard heard(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    if (!iface)
        return {QAccessible::NoRole, QString()};
    return {iface->role(), iface->text(QAccessible::Name)};
}

struct Expected {
    const char* object;
    QAccessible::Role role;
    const char* name;
};

void expectHeard(QWidget* window, std::initializer_list<Expected> table)
{
    for (const Expected& e : table) {
        QWidget* w = window->objectName() == QLatin1String(e.object)
                         ? window
                         : window->findChild<QWidget*>(QLatin1String(e.object));
        ASSERT_NE(w, nullptr) << e.object;
        const Heard h = heard(w);
        EXPECT_EQ(h.role, e.role) << e.object;
        EXPECT_EQ(h.name, QString::fromUtf8(e.name)) << e.object;
    }
}

// Guards against controls a screen reader cannot name (a bare "&" read
// out, a group without its title, a picture box read as text).
TEST_F(WindowTest, EveryControlIsNamedAfterItsCaption)
{
    expectHeard(form.get(), {
        {"Form1", QAccessible::Window, "Quorvane v1.0"},
        {"cmdAns", QAccessible::PushButton, "Check My Ability"},
        {"cmdReset", QAccessible::PushButton, "Donate"},
        {"cmdNav(1)", QAccessible::PushButton, "Exit"},
        {"Label5", QAccessible::StaticText, "Starloom. Click here to Visit Starloom"},
        {"Label4", QAccessible::StaticText, "This Software is made by"},
        {"Label3", QAccessible::StaticText, "Click Here for more info on Co-branding."},
        {"Label2", QAccessible::StaticText,
         "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
         "Put your site's name &  link here."},
        {"Frame4", QAccessible::Grouping, "Choose Scenario"},
        {"optScenario(0)", QAccessible::RadioButton, "Tarot"},
        {"optScenario(1)", QAccessible::RadioButton, "Sun Signs"},
        {"optScenario(2)", QAccessible::RadioButton, "Numbers"},
        {"Frame3", QAccessible::Grouping, "Set Skill Level"},
        {"optSkill(0)", QAccessible::RadioButton, "Beginner"},
        {"optSkill(1)", QAccessible::RadioButton, "Intermediate"},
        {"optSkill(2)", QAccessible::RadioButton, "Advanced"},
        {"Frame2", QAccessible::Grouping, "Select An Option"},
        {"Frame1", QAccessible::Grouping, "Picture"},
        {"Label6", QAccessible::StaticText,
         "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now"},
        {"lblInfo", QAccessible::StaticText, "Guess the correct item !"},
    });
    // The start-up's teaser, Tarot picture 7, is on show.
    const Heard picture = heard(child(QStringLiteral("Picture1")));
    EXPECT_EQ(picture.role, QAccessible::Graphic);
    EXPECT_EQ(picture.name, QString::fromStdString(itemCaption(Scenario::Tarot, 6)));
    for (int i = 0; i < 12; ++i) {
        const Heard h = heard(option("optName", i));
        EXPECT_EQ(h.role, QAccessible::RadioButton);
        EXPECT_EQ(h.name, QString::fromStdString(itemCaption(Scenario::Tarot, i)));
    }

    // The menu bar reads its entries as menu items, by their captions.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->menuBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
    QStringList entries;
    for (int i = 0; i < bar->childCount(); ++i) {
        EXPECT_EQ(bar->child(i)->role(), QAccessible::MenuItem);
        entries << bar->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("File"), QStringLiteral("Help"), QStringLiteral("Donate")}));
}

// Guards against a picture box that names its item before the user can see
// it, or keeps naming an item that is gone.
TEST_F(WindowTest, PictureBoxIsNamedAfterWhatItShows)
{
    auto* box = child<QLabel>(QStringLiteral("Picture1"));
    auto name = [box] { return heard(box).name; };
    // The start-up's teaser is Tarot picture 7.
    EXPECT_EQ(name(), QString::fromStdString(itemCaption(Scenario::Tarot, 6)));

    // Cleared, it names no item; a screen reader falls back on its frame.
    form->clearPicture();
    EXPECT_EQ(name(), QStringLiteral("Picture"));
    form->showPicture(Scenario::SunSigns, 3);
    EXPECT_EQ(name(), QString::fromStdString(itemCaption(Scenario::SunSigns, 2)));

    // A try: nothing of the pick before the reveal, the pick once shown.
    clickOption(option("optName", 11));
    QString whileOpen;
    boxes.onShow = [&] { whileOpen = name(); };
    random.push(ScriptedRandom::forPick(0, 12));
    click(child<QPushButton>(QStringLiteral("cmdAns")));
    EXPECT_EQ(whileOpen, QStringLiteral("Chariot"));

    // Numbers: the box reads the number Label1 shows over it.
    random.push(ScriptedRandom::forNumber(4));
    clickOption(option("optScenario", 2));
    EXPECT_EQ(name(), QStringLiteral("04"));
    clickOption(option("optName", 2));
    random.push(ScriptedRandom::forPick(6, 12));
    click(child<QPushButton>(QStringLiteral("cmdAns")));
    EXPECT_EQ(name(), QStringLiteral("07"));

    // Back to pictures: the number goes with its label.
    random.push(ScriptedRandom::forPicture(2));
    clickOption(option("optScenario", 1));
    EXPECT_EQ(name(), QString::fromStdString(itemCaption(Scenario::SunSigns, 1)));
}

// Guards against dialogs a screen reader announces without their texts, or
// a message box announced as an ordinary window.
TEST(DialogAccessibility, DialogsAndBoxesReadTheirTexts)
{
    Module1 module;
    FrmMsg frmMsg(module, nullptr);
    expectHeard(&frmMsg, {
        {"frmMsg", QAccessible::Dialog, "Concentrate"},
        {"Command1", QAccessible::PushButton, "OK"},
        {"Check1", QAccessible::CheckBox, "Don't display this message again"},
        {"Label1", QAccessible::StaticText, "Concentrate hard and make a choice"},
    });

    RecordingUrlOpener opener;
    Links links{opener};
    auto* about = new FrmAbout(links);
    expectHeard(about, {
        {"frmAbout", QAccessible::Dialog, "Quorvane v1.0"},
        {"cmdOK", QAccessible::PushButton, "OK"},
        {"picIcon", QAccessible::Graphic, "Quorvane"},
        {"lblTitle", QAccessible::StaticText, "Quorvane v1.0"},
        {"lblHomePage", QAccessible::StaticText, "Click here to visit Starloom"},
        {"Label3", QAccessible::StaticText,
         "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
         "Put your site's name &  link here."},
        {"lblCoBrand", QAccessible::StaticText, "Click Here for more info on Co-branding."},
    });
    delete about;

    // The program's real box, read while it is open.
    Heard box{QAccessible::NoRole, QString()};
    QString boxText;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        box = heard(open);
        boxText = QAccessible::queryAccessibleInterface(open)->text(QAccessible::Value);
        open->done(0);
    });
    QtMessageBoxes boxes;
    boxes.show(nullptr, QStringLiteral("Correct !"), MessageIcon::Information, QStringLiteral("Quorvane"), QString());
    EXPECT_EQ(box.role, QAccessible::AlertMessage);
    EXPECT_EQ(box.name, QStringLiteral("Quorvane"));
    EXPECT_EQ(boxText, QStringLiteral("Correct !"));
}

}  // namespace
}  // namespace quorvane::testing
