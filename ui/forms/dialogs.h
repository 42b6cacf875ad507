#pragma once
// How the main window opens its two dialogs; a seam for tests.
#include <QPointer>

#include "ui/forms/frmabout.h"

class QWidget;

namespace quorvane {

struct Module1;
class Links;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // frmMsg, application-modal over owner; returns when it has closed.
    virtual void showHint(QWidget* owner) = 0;
    // frmAbout, modeless, no owner; at most one, raised if already open.
    virtual void showAbout() = 0;
};

// The real dialogs.
class AppDialogs final : public Dialogs {
public:
    AppDialogs(Module1& module, Links& links) : module_(module), links_(links) {}
    void showHint(QWidget* owner) override;
    void showAbout() override;

private:
    Module1& module_;
    Links& links_;
    QPointer<FrmAbout> about_;  // the one open About dialog, if any
};

}  // namespace quorvane
