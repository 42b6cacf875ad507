#include "links/links.h"

#include <QDesktopServices>

#include "publisher_site.h"

namespace quorvane {

void DesktopUrlOpener::openUrl(const QUrl& url)
{
    // Whatever the desktop does with it is its own affair; we report nothing.
    (void)QDesktopServices::openUrl(url);
}

QString publisherSite()
{
    return QStringLiteral(QUORVANE_PUBLISHER_SITE);
}

namespace {
// Built from fixed ASCII text only; nothing from outside reaches the address.
QUrl page(const char* path)
{
    return QUrl(publisherSite() + QLatin1String(path), QUrl::StrictMode);
}
}  // namespace

void Links::OpenDonatePage() { opener_.openUrl(page("/donate.html")); }
void Links::OpenHelpPage() { opener_.openUrl(page("/quorvane/quorvane-help.html")); }
void Links::OpenCoBrandPage() { opener_.openUrl(page("/co-brand.html")); }
void Links::OpenHomePage() { opener_.openUrl(page("")); }
void Links::OpenUpdatePage() { opener_.openUrl(page("/quorvane/download-quorvane.html")); }

}  // namespace quorvane
