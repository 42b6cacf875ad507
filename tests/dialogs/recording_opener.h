#pragma once
// Records every address handed over instead of starting a browser.
#include <QStringList>
#include <QUrl>

#include "links/links.h"

class RecordingOpener final : public quorvane::UrlOpener {
public:
    void openUrl(const QUrl& url) override { opened << url.toString(QUrl::FullyEncoded); }
    QStringList opened;
};
