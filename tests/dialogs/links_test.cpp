#include <gtest/gtest.h>

#include <QRegularExpression>

#include "links/links.h"
#include "recording_opener.h"

using quorvane::Links;
using quorvane::publisherSite;

// Guards against a link opening a wrong page, an address with a stray slash,
// or a procedure opening nothing or more than once.
TEST(Links, EachProcedureOpensExactlyItsAddressOncePerCall)
{
    struct Case {
        const char* name;
        void (Links::*open)();
        QString address;
    };
    const QString site = publisherSite();
    const Case cases[] = {
        {"OpenDonatePage", &Links::OpenDonatePage, site + "/donate.html"},
        {"OpenHelpPage", &Links::OpenHelpPage, site + "/quorvane/quorvane-help.html"},
        {"OpenCoBrandPage", &Links::OpenCoBrandPage, site + "/co-brand.html"},
        {"OpenHomePage", &Links::OpenHomePage, site},
        {"OpenUpdatePage", &Links::OpenUpdatePage, site + "/quorvane/download-quorvane.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOpener opener;
        Links links(opener);
        (links.*c.open)();
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_EQ(opener.opened.at(0).toStdString(), c.address.toStdString());
        // Every click asks again: no de-duplication.
        (links.*c.open)();
        EXPECT_EQ(opener.opened, QStringList({c.address, c.address}));
    }
}

// Guards against a build setting that would make the home page a path or add
// a slash to every address.
TEST(Links, PublisherSiteIsHttpsSchemeAndHostOnly)
{
    const QString site = publisherSite();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^https://[A-Za-z0-9.-]+(:[0-9]+)?$"))
                    .match(site)
                    .hasMatch())
        << site.toStdString();
    const QUrl url(site);
    EXPECT_TRUE(url.isValid());
    EXPECT_TRUE(url.path().isEmpty());
    EXPECT_EQ(url.toString().toStdString(), site.toStdString());
}
