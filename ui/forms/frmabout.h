#pragma once
// The About dialog: modeless, ownerless, at most one at a time.
#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace quorvane {

class Links;
class LinkLabel;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    // Fixed texts only; nothing in it depends on the game.
    explicit FrmAbout(Links& links);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

    Links& links_;
    QPushButton* cmdOK;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* Label1;
    LinkLabel* lblHomePage;
    QLabel* Label3;
    LinkLabel* lblCoBrand;
};

}  // namespace quorvane
