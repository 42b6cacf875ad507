// Opens both dialogs over a plain owner window so they can be looked at:
// dialogs_preview [about|hint|both]
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include "engine/module1.h"
#include "links/links.h"
#include "ui/forms/dialogs.h"
#include "ui/platform/fonts.h"

namespace {
class NoOpener final : public quorvane::UrlOpener {
public:
    void openUrl(const QUrl&) override {}
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quorvane::fonts::install(QLocale().decimalPoint());
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("both");
    quorvane::Module1 module;
    NoOpener opener;
    quorvane::Links links(opener);
    quorvane::AppDialogs dialogs(module, links);
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("owner"));
    owner.setGeometry(20, 40, 501, 370);
    // Dark, so that the dialogs' edges show without a window manager.
    owner.setStyleSheet(QStringLiteral("background: #404040"));
    owner.show();
    if (what != QLatin1String("hint"))
        dialogs.showAbout();
    if (what != QLatin1String("about"))
        QTimer::singleShot(0, [&] { dialogs.showHint(&owner); });
    return app.exec();
}
