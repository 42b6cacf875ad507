#include "ui/forms/frmabout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "links/links.h"
#include "ui/controls/icons.h"
#include "ui/controls/linklabel.h"
#include "ui/platform/fonts.h"

namespace quorvane {

namespace {

const char* const kDescription =
    "Quorvane is an interesting software that helps you test your psychic abilities. "
    "Some of these abilities may be inborn and you may not be aware of it openly. "
    "This program will not only make your intuitive powers stronger, but also make "
    "you more sensitive to the spiritual world.  "
    "All rights reserved by Starloom.";

const char* const kCoBrandCaption =
    "Co-brand this software for your site.  Increase loyalty and traffic to your "
    "site. Put your site's name &&  link here.";

QLabel* textLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* line(const char* name, int x1, int x2, int y, QWidget* parent)
{
    auto* l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    // Like a drawn line, it stops short of its end point.
    l->setGeometry(x1, y, x2 - x1, 1);
    return l;
}

// A link label fitted to its one line of text, 13 pixels high.
LinkLabel* link(const char* name, const char* text, int x, int y, QWidget* parent)
{
    auto* l = new LinkLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(fonts::sansSerif(8.25, false, true));
    l->setGeometry(x, y, l->sizeHint().width(), 13);
    return l;
}

}  // namespace

FrmAbout::FrmAbout(Links& links)
    // A tool window: no task-bar button, no icon in its title bar.
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      links_(links)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Quorvane v1.0"));
    setWindowIcon(appIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt lets tool windows die with the last main window; this one keeps
    // the program running until it is closed too.
    setAttribute(Qt::WA_QuitOnClose);
    setFont(fonts::sansSerif(8.25));
    setFixedSize(382, 237);

    // Created in tab order.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(286, 210, 84, 23);
    cmdOK->setDefault(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Windows' sunken 3-D border: two pixels on each side.
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(appIconPicture(picIcon->devicePixelRatio()));
    picIcon->setGeometry(16, 16, 36, 36);
    // Tab reaches it; a label draws no focus mark.
    picIcon->setFocusPolicy(Qt::StrongFocus);
    // It takes the focus, so a screen reader must have something to say.
    picIcon->setAccessibleName(QStringLiteral("Quorvane"));

    lblTitle = textLabel("lblTitle", QStringLiteral("Quorvane v1.0"), this);
    QPalette black = lblTitle->palette();
    black.setColor(QPalette::WindowText, QColor(0, 0, 0));
    lblTitle->setPalette(black);
    lblTitle->setGeometry(58, 16, lblTitle->sizeHint().width(), 13);

    Label1 = textLabel("Label1", QLatin1String(kDescription), this);
    Label1->setWordWrap(true);
    Label1->setGeometry(58, 34, 301, 81);

    lblHomePage = link("lblHomePage", "Click here to visit Starloom", 140, 120, this);

    Label3 = textLabel("Label3", labelText(QLatin1String(kCoBrandCaption)), this);
    Label3->setWordWrap(true);
    Label3->setGeometry(58, 150, 305, 29);

    lblCoBrand = link("lblCoBrand", "Click Here for more info on Co-branding.", 174, 184, this);

    line("Line2(0)", 16, 370, 138, this);
    line("Line2(1)", 16, 370, 204, this);

    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &FrmAbout::lblHomePage_Click);
    connect(lblCoBrand, &LinkLabel::clicked, this, &FrmAbout::lblCoBrand_Click);

    cmdOK->setFocus();
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // OK is the default and the cancel button: Enter and Escape press it
    // wherever the focus is.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            cmdOK->click();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void FrmAbout::cmdOK_Click()
{
    close();
}

void FrmAbout::lblHomePage_Click()
{
    links_.OpenHomePage();
}

void FrmAbout::lblCoBrand_Click()
{
    links_.OpenCoBrandPage();
}

}  // namespace quorvane
