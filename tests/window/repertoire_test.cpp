// Every text the program shows, against the characters its carried faces
// draw.
#include <QGroupBox>
#include <QMenu>

#include "tests/window/window_fixture.h"
#include "ui/forms/frmabout.h"
#include "ui/forms/frmmsg.h"
#include "ui/platform/fonts.h"

namespace quorvane::testing {
namespace {

// The texts a window and its children show: title, captions, menu entries
// and tips.
void collectTexts(QWidget* window, QStringList& texts)
{
    texts << window->windowTitle();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            texts << frame->title();
    }
    for (QAction* a : window->findChildren<QAction*>())
        texts << a->text() << a->toolTip();
}

// Guards against a text with a character outside the carried faces'
// repertoire: where only those faces are listed it would show as an empty
// box. Covers every scenario's items, the tips and message boxes of tries,
// the hint and About.
TEST_F(WindowTest, EveryTextShownIsInTheCarriedFacesRepertoire)
{
    QStringList texts;
    for (const char* scenario : {"mnuTarot", "mnuSunsigns", "mnuNumbers"}) {
        random.push({0.0f, 0.0f});
        action(QLatin1String(scenario))->trigger();
        // Refused without a choice, then a hit and a miss.
        click(child<QPushButton>(QStringLiteral("cmdAns")));
        clickOption(option("optName", 0));
        for (float pick : {0.0f, 0.99f}) {
            random.push(pick);
            click(child<QPushButton>(QStringLiteral("cmdAns")));
        }
        collectTexts(form.get(), texts);
    }
    ASSERT_EQ(boxes.shown.size(), 9u);
    for (const ShownBox& box : boxes.shown)
        texts << box.text << box.title;

    FrmAbout about(links);
    collectTexts(&about, texts);
    FrmMsg hint(module, form.get());
    collectTexts(&hint, texts);

    texts.removeDuplicates();
    for (QString text : texts) {
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        EXPECT_TRUE(fonts::carriedFacesDraw(text)) << text.toStdString();
    }
}

}  // namespace
}  // namespace quorvane::testing
