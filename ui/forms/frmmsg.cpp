#include "ui/forms/frmmsg.h"

#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "engine/module1.h"
#include "ui/controls/icons.h"
#include "ui/platform/fonts.h"

namespace quorvane {

FrmMsg::FrmMsg(Module1& module, QWidget* owner)
    // A window of its own rather than a transient of the owner: window
    // managers give transients no task-bar button.
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      module_(module),
      owner_(owner)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Concentrate"));
    setWindowIcon(appIcon());
    setWindowModality(Qt::ApplicationModal);
    setFont(fonts::sansSerif(8.25));
    setFixedSize(359, 66);

    // Created in tab order.
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(292, 42, 63, 21);
    // Neither default nor cancel: Enter presses it only while it has the
    // focus, which keyPressEvent decides.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    Check1 = new QCheckBox(QStringLiteral("Don't display this message again"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(10, 44, 177, 15);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(QStringLiteral("Concentrate hard and make a choice"));
    Label1->setFont(fonts::sansSerif(9.75, true));
    Label1->move(56, 10);
    Label1->adjustSize();

    connect(Check1, &QCheckBox::clicked, this, &FrmMsg::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmMsg::Command1_Click);

    Command1->setFocus();
}

void FrmMsg::Check1_Click()
{
    // Written at every change, not when the dialog closes.
    module_.blnNoHint = Check1->checkState() != Qt::Unchecked ? kTrue : kFalse;
}

void FrmMsg::Command1_Click()
{
    close();
}

void FrmMsg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // There is no default button: Enter acts only on the button that
        // has the focus.
        if (focusWidget() == Command1 &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            Command1->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        // There is no cancel button either.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FrmMsg::showEvent(QShowEvent* event)
{
    // Centred on the owner, as a child dialog would be.
    if (owner_) {
        const QRect ownerFrame = owner_->window()->frameGeometry();
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(ownerFrame.center());
        if (const QScreen* s = owner_->screen()) {
            const QRect avail = s->availableGeometry();
            r.moveRight(std::min(r.right(), avail.right()));
            r.moveBottom(std::min(r.bottom(), avail.bottom()));
            r.moveLeft(std::max(r.left(), avail.left()));
            r.moveTop(std::max(r.top(), avail.top()));
        }
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace quorvane
