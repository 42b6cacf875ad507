#pragma once
// "Concentrate": the modal hint shown when the user selects a choice.
#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace quorvane {

struct Module1;

class FrmMsg : public QDialog {
    Q_OBJECT
public:
    // Built afresh at every showing: box unticked, OK focused.
    // owner is only where the dialog is centred; it never becomes its parent,
    // so the dialog keeps a task-bar button of its own.
    FrmMsg(Module1& module, QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Check1_Click();
    void Command1_Click();

    Module1& module_;
    QWidget* owner_;
    QPushButton* Command1;
    QCheckBox* Check1;
    QLabel* Label1;
};

}  // namespace quorvane
