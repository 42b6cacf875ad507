// The toolkit's -style option through the program's own start-up: its main
// reads the style before the application object takes the option out of argv.
// Each run is started with its own command line; QUORVANE_EXPECT_STYLE names
// the style the run must end up with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

#include <vector>

#include "ui/platform/application.h"

namespace {

// A style option that is misread (one taken for another, or lost) either
// leaves the user's choice unapplied or replaces the classic look unasked.
TEST(StyleFromCommandLine, ReadsTheOptionAsTheToolkitDoes)
{
    struct Case {
        std::vector<const char*> args;
        const char* style;
    };
    const Case cases[] = {
        {{"quorvane"}, ""},
        {{"quorvane", "-style", "Fusion"}, "Fusion"},
        {{"quorvane", "--style", "fusion"}, "fusion"},
        {{"quorvane", "-style=Fusion"}, "Fusion"},
        {{"quorvane", "--style=Windows"}, "Windows"},
        {{"quorvane", "-reverse", "-style", "Fusion", "-platform", "offscreen"}, "Fusion"},
        {{"quorvane", "-style", "Windows", "-style", "Fusion"}, "Fusion"},
        {{"quorvane", "-stylesheet", "look.qss"}, ""},
        {{"quorvane", "-stylesheet=look.qss"}, ""},
        {{"quorvane", "style", "Fusion"}, ""},
        {{"quorvane", "-style"}, ""},
    };
    for (const Case& c : cases) {
        QString line;
        for (const char* a : c.args)
            line += QString::fromLatin1(a) + QLatin1Char(' ');
        EXPECT_EQ(quorvane::styleFromCommandLine(int(c.args.size()), c.args.data()).toStdString(),
                  std::string(c.style))
            << line.toStdString();
    }
}

// The style the run's command line asked for is the one the windows use; with
// none, or one the toolkit does not have, the classic "Windows" look stays.
TEST(StyleOption, TheWindowsUseTheExpectedStyle)
{
    const QString expected = qEnvironmentVariable("QUORVANE_EXPECT_STYLE");
    ASSERT_FALSE(expected.isEmpty()) << "QUORVANE_EXPECT_STYLE is not set";
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    EXPECT_EQ(style->name().toStdString(), expected.toLower().toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    const QString style = quorvane::styleFromCommandLine(argc, argv);
    QApplication app(argc, argv);
    quorvane::setUpApplication(style);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
