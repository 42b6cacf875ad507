#include "ui/dialogs.h"

#include <QPointer>

#include "ui/frmabout.h"
#include "ui/frmmsg.h"

namespace quorvane {

void AppDialogs::showHint(QWidget* owner)
{
    // Afresh at every showing, gone with everything in it once closed.
    FrmMsg frmMsg(module_, owner);
    frmMsg.exec();
}

void AppDialogs::showAbout()
{
    // The one open About dialog; cleared by itself when it is closed.
    static QPointer<FrmAbout> open;
    if (!open)
        open = new FrmAbout(links_);
    open->show();
    open->raise();
    open->activateWindow();
}

}  // namespace quorvane
