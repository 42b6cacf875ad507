#pragma once
// Test doubles for the window's collaborators: they record what the window
// asked for and answer at once, so no modal loop ever runs in a test.
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "engine/board.h"
#include "links/links.h"
#include "tests/shared/scripted_random.h"
#include "ui/forms/dialogs.h"
#include "ui/forms/messageboxes.h"

class QWidget;

namespace quorvane::testing {

struct ShownBox {
    QWidget* parent;
    QString text;
    MessageIcon icon;
    QString title;
    QString description;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, MessageIcon icon, const QString& title,
              const QString& description) override
    {
        shown.push_back({parent, text, icon, title, description});
        if (onShow)
            onShow();
    }
    std::vector<ShownBox> shown;
    // Runs while the box would be open.
    std::function<void()> onShow;
};

class CountingDialogs final : public Dialogs {
public:
    void showHint(QWidget* owner) override
    {
        ++hints;
        lastOwner = owner;
        if (onHint)
            onHint();
    }
    void showAbout() override
    {
        ++abouts;
        if (onAbout)
            onAbout();
    }
    int hints = 0;
    int abouts = 0;
    QWidget* lastOwner = nullptr;
    std::function<void()> onHint;
    std::function<void()> onAbout;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

// The address one of the Links procedures opens, found by calling it.
inline QUrl addressOf(void (Links::*open)())
{
    RecordingUrlOpener recorder;
    Links links(recorder);
    (links.*open)();
    return recorder.opened.empty() ? QUrl() : recorder.opened.back();
}

}  // namespace quorvane::testing
