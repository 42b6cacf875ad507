#pragma once
// Test doubles for the window's collaborators: they record what the window
// asked for and answer at once, so no modal loop ever runs in a test.
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

#include "engine/board.h"
#include "engine/random.h"
#include "links/links.h"
#include "ui/dialogs.h"
#include "ui/messageboxes.h"

class QWidget;

namespace quorvane::testing {

// Hands out the values queued by the test, then 0.
class ScriptedRandom final : public RandomSource {
public:
    void randomize() override { ++seeds; }
    float rnd() override
    {
        ++draws;
        if (queue.empty())
            return 0.0f;
        const float r = queue.front();
        queue.pop_front();
        return r;
    }
    // A value that makes floor(r * n) equal to k.
    static float picking(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

    std::deque<float> queue;
    int seeds = 0;
    int draws = 0;
};

struct ShownBox {
    QWidget* parent;
    QString text;
    MessageIcon icon;
    QString title;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) override
    {
        shown.push_back({parent, text, icon, title});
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
