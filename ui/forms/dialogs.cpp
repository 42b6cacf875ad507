#include "ui/forms/dialogs.h"

#include "ui/forms/frmabout.h"
#include "ui/forms/frmmsg.h"

namespace quorvane {

void AppDialogs::showHint(QWidget* owner)
{
    // Afresh at every showing, gone with everything in it once closed.
    FrmMsg frmMsg(module_, owner);
    frmMsg.exec();
}

void AppDialogs::showAbout()
{
    // The pointer clears itself when the dialog closes and deletes itself.
    if (!about_)
        about_ = new FrmAbout(links_);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace quorvane
