#pragma once
// The publisher's pages, opened in the user's default browser.
#include <QString>
#include <QUrl>

namespace quorvane {

// Hands an address to the desktop. Tests replace it to see what was opened.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// The real one: QDesktopServices::openUrl, result ignored.
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override;
};

// Scheme and host only, no trailing slash; set at build time.
QString publisherSite();

class Links {
public:
    explicit Links(UrlOpener& opener) : opener_(opener) {}
    void OpenDonatePage();
    void OpenHelpPage();
    void OpenCoBrandPage();
    void OpenHomePage();
    void OpenUpdatePage();

private:
    UrlOpener& opener_;
};

}  // namespace quorvane
